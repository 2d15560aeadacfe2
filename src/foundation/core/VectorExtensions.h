/*
 * Small helpers that replace, pick or combine vector components. Arguments are taken by value, so
 * the caller's vector stays unchanged and a result must be assigned back to have an effect.
 */
#pragma once

#include <span>

#include "engine/core/Math.h"

/// Each returns a new vector.
namespace VectorExtensions {

inline Engine::Vec3 SetX(Engine::Vec3 v, float x) {
    return {x, v.y, v.z};
}
inline Engine::Vec3 SetY(Engine::Vec3 v, float y) {
    return {v.x, y, v.z};
}
inline Engine::Vec3 SetZ(Engine::Vec3 v, float z) {
    return {v.x, v.y, z};
}
inline Engine::Vec2 SetX(Engine::Vec2 v, float x) {
    return {x, v.y};
}
inline Engine::Vec2 SetY(Engine::Vec2 v, float y) {
    return {v.x, y};
}

inline Engine::Vec2 xy(Engine::Vec3 v) {
    return {v.x, v.y};
}
// The result's `y` holds the old `z`: (1, 2, 3) gives (1, 3).
inline Engine::Vec2 xz(Engine::Vec3 v) {
    return {v.x, v.z};
}
inline Engine::Vec2 yz(Engine::Vec3 v) {
    return {v.y, v.z};
}

/// Counter-clockwise.
inline Engine::Vec2 Rotate(Engine::Vec2 v, float degrees) {
    // Turning (1, 0) by 90 degrees gives (0, 1), up to rounding.
    const float cos = std::cos(degrees * Engine::DEG_TO_RAD), sin = std::sin(degrees * Engine::DEG_TO_RAD);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

/// The mean; not a number for no positions.
inline Engine::Vec3 GetCenterPosition(std::span<const Engine::Vec3> positions) {
    // The sum relies on a default `Vec3` being zero.
    Engine::Vec3 sum;
    for (Engine::Vec3 position : positions) sum += position;
    return sum / static_cast<float>(positions.size());
}

}  // namespace VectorExtensions
