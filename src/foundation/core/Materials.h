#pragma once

#include <string_view>

#include "engine/render/Material.h"

namespace Materials {

/// For a copy named like "Red (Copy)", with `removeName` " (Copy)": the loaded material "Red", or false when there is
/// none. A material whose name lacks `removeName` is its own original.
Engine::Ref<Engine::Material> FindOriginalMaterial(Engine::Material& m, std::string_view removeName);

}  // namespace Materials
