/*
 * Builds its draws on `Next`, so the kind and order of calls decide what a seed yields. An empty
 * int range uses up no number, while the circle and sphere use a varying count.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace Engine {

namespace {

template <class V>
V InsideUnitBall(RandomGenerator& generator) {
    V point;
    // Points in the corners of the square or cube are thrown away, which keeps the rest evenly
    // spread.
    do {
        for (int axis = 0; axis < V::length(); ++axis) point[axis] = generator.Range(-1.f, 1.f);
    } while (glm::dot(point, point) > 1.f);
    return point;
}

}  // namespace

RandomGenerator::RandomGenerator(std::int64_t seed) {
    Next();
    m_State += static_cast<std::uint64_t>(seed);
    Next();
}

std::uint32_t RandomGenerator::Next() {
    const std::uint64_t old = m_State;
    m_State = old * 6364136223846793005u + 1442695040888963407u;
    const auto mixed = static_cast<std::uint32_t>((old >> 18 ^ old) >> 27);
    const auto turn = static_cast<unsigned>(old >> 59);
    // The mask keeps the left shift below 32 when `turn` is 0.
    return mixed >> turn | mixed << (-turn & 31);
}

float RandomGenerator::Value() {
    return static_cast<float>(Next() >> 8) / 16777215.f;
}

float RandomGenerator::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // The high half of a product scales the draw: 4 to 105 spans 101, and a draw of 2^31 gives 4 +
    // 50 = 54.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

Vec3 RandomGenerator::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}

RandomGenerator& Random() {
    static RandomGenerator generator(std::chrono::system_clock::now().time_since_epoch().count());
    return generator;
}

void SeedRandom(std::int64_t seed) {
    Random() = RandomGenerator(seed);
}

}  // namespace Engine
