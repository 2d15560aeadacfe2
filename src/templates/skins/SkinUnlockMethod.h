#pragma once

#include <cstdint>

namespace Kestrune::Skins {

/// How a skin is won. Each value is also the id of that method's first skin, which leaves room for a hundred.
enum class SkinUnlockMethod : std::int32_t { ByDefault = 0, Shop = 100, ChestRoom = 200, MysteryBox = 300 };

}  // namespace Kestrune::Skins
