#pragma once

#include "engine/core/Math.h"

namespace Engine {

// clang-format off
/// Where content sits in its box.
enum class Alignment {
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight,
};
// clang-format on

/// The share of the spare room that lies to the left of the content, and above it.
inline Vec2 SpareShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.f;
}

}  // namespace Engine
