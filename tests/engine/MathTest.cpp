#include <gtest/gtest.h>

#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Random.h"

namespace {

using namespace Engine;

TEST(Math, EulerAnglesComeBackAsTheSameRotation) {
    for (const Vec3& angles :
         {Vec3(10, 20, 30), Vec3(0, 0, 270), Vec3(350, 200, 5), Vec3(90, 40, 10), Vec3(120, 0, 0)}) {
        const Quat rotation = FromEuler(angles);
        EXPECT_NEAR(std::abs(glm::dot(rotation, FromEuler(ToEuler(rotation)))), 1.f, 1e-5f) << angles.x;
    }
    EXPECT_LT(glm::distance(ToEuler(FromEuler({350, 200, 5})), Vec3(350, 200, 5)), 1e-3f);
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Vec3(0, 0, 1), Vec3(1, 0, 0)), 1e-6f);
    EXPECT_LT(glm::distance(LookRotation({0, 2, 0}) * Vec3(0, 0, 1), Vec3(0, 1, 0)), 1e-6f);
}

TEST(Math, SmoothDampArrivesWithoutOvershootAndKeepsToItsSpeed) {
    float position = 0.f, velocity = 0.f;
    for (int frame = 0; frame < 300; ++frame) {
        position = SmoothDamp(position, 10.f, velocity, 0.2f, 1.f / 60.f, 5.f);
        ASSERT_LE(position, 10.f);
        ASSERT_LE(velocity, 5.01f);
    }
    EXPECT_NEAR(position, 10.f, 1e-3f);
}

TEST(Curve, FollowsTangentsAndWeightsAndHoldsItsEnds) {
    EXPECT_NEAR(Curve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1.f, 1e-6f);
    EXPECT_NEAR(Curve::EaseInOut().Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_EQ(Curve::Linear().Evaluate(-1.f), 0.f);
    EXPECT_EQ(Curve::Linear().Evaluate(7.f), 1.f);
    // With both weights at 1 the curve passes (0.4375, 0.15625) at a quarter of its parameter.
    EXPECT_NEAR(Curve({{1, 1, 0, 0, 1, 1}, {0, 0, 0, 0, 1, 1}}).Evaluate(0.4375f), 0.15625f, 1e-4f);
    EXPECT_EQ(Curve({{0, 3, 0, INFINITY}, {1, 5}}).Evaluate(0.9f), 3.f);
}

TEST(Gradient, BlendsBetweenItsNeighbouringKeys) {
    const Gradient gradient({{1.f, Color::Blue()}, {0.f, Color::Red()}, {0.5f, Color::Clear()}});
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0, 0, 0.5f, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(-1.f), Color::Red());
}

// Levels beyond the authored ones are chosen by seed, so these draws are part of what players have seen. Worked out
// apart from the program with the PCG32 step: state = state * 6364136223846793005 + 1442695040888963407 mod 2^64, and
// a draw is ((old >> 18) ^ old) >> 27 cut to 32 bits and rotated right by old >> 59. Seed 42 is a step from state 0,
// plus 42, and one more step. The second draw, 1795671209, maps to 4 + (1795671209 * 101 >> 32) = 46.
TEST(Random, ASeedGivesTheSameDrawsEverywhere) {
    RandomGenerator generator(42);
    EXPECT_EQ(generator.Next(), 3270867926u);
    EXPECT_EQ(generator.Range(4, 105), 46);
}

TEST(Random, IntegerRangesLeaveOutTheirTopAndTakeAnyWidth) {
    RandomGenerator generator(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(generator.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_LT(generator.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

}  // namespace
