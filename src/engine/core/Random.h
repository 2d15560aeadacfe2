#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// A PCG generator with range mappings of our own, so that a seed gives the same draws everywhere.
class RandomGenerator {
public:
    explicit RandomGenerator(std::int64_t seed);

    std::uint32_t Next();
    /// 0 to 1, both included.
    float Value();
    /// `min` to `max`, both included.
    float Range(float min, float max);
    /// `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t m_State = 0;
};

/// The global generator: `Random().Range(4, 105)`. It starts from the clock, and from 0 in a headless run.
RandomGenerator& Random();
void SeedRandom(std::int64_t seed);

}  // namespace Engine
