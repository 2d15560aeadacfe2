/*
 * The color channel setters rebuild the value and carry alpha over, while both alpha setters end
 * in `WithAlpha`; colors are passed by value, so the caller's own stays unchanged.
 */
#pragma once

#include "engine/core/Color.h"

/// Each returns a copy with one channel replaced.
namespace ColorExtensions {

constexpr Engine::Color SetR(Engine::Color c, float r) {
    return {r, c.g, c.b, c.a};
}
constexpr Engine::Color SetG(Engine::Color c, float g) {
    return {c.r, g, c.b, c.a};
}
constexpr Engine::Color SetB(Engine::Color c, float b) {
    return {c.r, c.g, b, c.a};
}
constexpr Engine::Color SetA(Engine::Color c, float a) {
    return c.WithAlpha(a);
}
constexpr Engine::Color SetAlpha(Engine::Color c, float a) {
    return SetA(c, a);
}

}  // namespace ColorExtensions
