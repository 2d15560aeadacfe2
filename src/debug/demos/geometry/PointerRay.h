#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Kestrune::Demos {

/// The point of the 3D physics that the main camera shows at that pixel, within 20 units. It leaves a debug line for
/// half a second, green for a hit and red for a miss.
std::optional<Engine::Vec3> GetPosition(Engine::Vec2 pixel);

}  // namespace Kestrune::Demos
