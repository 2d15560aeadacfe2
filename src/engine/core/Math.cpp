/*
 * Implements the math helpers with guards for degenerate input: vectors too short to normalize
 * become zero, and rotations built from them fall back to the identity or a substitute axis.
 * Integer conversions all end in `TruncateToInt`. `FromEuler` and `ToEuler` rely on the same turn
 * order, so one cannot change without the other.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

template <class V>
V UnitOrZero(V v) {
    const float length = glm::length(v);
    return length > SHORTEST_DIRECTION ? v / length : V(0.f);
}

// The test for a positive length prevents a division by zero when `maxLength` is negative.
template <class V>
V Limited(V v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0.f ? v * (maxLength / length) : v;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

// Rounds the quotient down, so negatives wrap upwards: -30 with length 360 gives 330. The clamp
// catches results that rounding pushes outside.
float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.f, length);
}

// From 350 to 10, the difference -340 wraps to 20; from 10 to 350, it is 340 and becomes -20.
float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360.f);
    return delta > 180.f ? delta - 360.f : delta;
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    return glm::distance(current, target) <= maxDistance ? target
                                                         : current + Normalized(target - current) * maxDistance;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // `Clamp` lets not-a-number through, and casting that to int is undefined, hence the separate
    // test.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2.f / smoothTime;
    const float decay = std::exp(-omega * deltaTime);
    // The offset is what still has to decay, shortened so that `maxSpeed` bounds the pull;
    // `current - offset` then stands in for the target.
    const Vec3 offset = Limited(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    const Vec3 next = current - offset + (offset + drift) * decay;
    // A positive product means that the step went past the target, so it ends there with no
    // velocity left.
    if (glm::dot(target - current, next - target) <= 0.f) return next;
    velocity = {};
    return target;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 state(velocity, 0.f, 0.f);
    const Vec3 next =
        SmoothDamp(Vec3(current, 0.f, 0.f), Vec3(target, 0.f, 0.f), state, smoothTime, deltaTime, maxSpeed);
    velocity = state.x;
    return next.x;
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Vec2 ClampMagnitude(Vec2 v, float maxLength) {
    return Limited(v, maxLength);
}

Vec3 ClampMagnitude(Vec3 v, float maxLength) {
    return Limited(v, maxLength);
}

float Angle(Vec3 from, Vec3 to) {
    // Adding 0 turns a dot product of -0 into +0; otherwise `atan2(0, -0)` would report 180 for a
    // zero vector.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.f) * RAD_TO_DEG;
}

float SignedAngle(Vec2 from, Vec2 to) {
    return Angle(Vec3(from, 0.f), Vec3(to, 0.f)) * Sign(from.x * to.y - from.y * to.x);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat RotationZ(float degrees) {
    return glm::angleAxis(degrees * DEG_TO_RAD, Vec3(0.f, 0.f, 1.f));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0.f, 1.f, 0.f}) * AngleAxis(degrees.x, {1.f, 0.f, 0.f}) * RotationZ(degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The horizontal length of the turned z axis is the cosine of the turn about x, and nears 0
    // when looking straight up or down.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    // Looking straight up or down, the turns about y and z are one turn: y takes all of it.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0.f};
    // Tiny negatives from rounding become 0 instead of almost 360; -90 becomes 270.
    const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360.f : std::max(angle, 0.f); };
    const Vec3 degrees = radians * RAD_TO_DEG;
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // When `up` gives no sideways axis, another one is tried. For z = (0, 1, 0) that is (0, 0,
    // -1), which makes x (1, 0, 0).
    if (x == Vec3()) x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? Vec3(0.f, 1.f, 0.f) : Vec3(0.f, 0.f, -z.y), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vec4(turn[0] * scale.x, 0.f), Vec4(turn[1] * scale.y, 0.f), Vec4(turn[2] * scale.z, 0.f),
            Vec4(position, 1.f)};
}

}  // namespace Engine
