/*
 * Simulates a damped spring between a body and its top, then bends the drawn vertices by the
 * result. `Advance` turns changes of speed into a kick on `m_Lag`, and `Deform` only reads that
 * lag.
 */
#include "game/play/Wobble.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Geometry.h"

namespace tarnwick::ZUB {

using Engine::Vec2;

namespace {

/// A finger moves a piece far faster than it can fall. Units a second.
constexpr float MAX_SPEED = 10.f;
/// The share of a change of speed that the top fails to follow. Less sideways, where the player aims.
constexpr Vec2 INERTIA{0.6f, 1.3f};
constexpr float LONGEST_STEP = 1.f / 120.f;
constexpr float AT_REST = 1e-3f;

}  // namespace

void Wobble::Describe(Engine::Fields<Wobble>& fields) {
    fields.Add("m_Frequency", &Wobble::m_Frequency);
    fields.Add("m_DampingRatio", &Wobble::m_DampingRatio);
    fields.Add("m_MaxStrain", &Wobble::m_MaxStrain);
}

void Wobble::Advance(Vec2 position, float deltaTime) {
    // A frame without time would divide by zero. The position is not stored either, so the
    // movement counts in the next frame.
    if (deltaTime <= 0.f) return;
    const Vec2 velocity = Engine::ClampMagnitude((position - m_Position.value_or(position)) / deltaTime, MAX_SPEED);
    m_Position = position;
    // Going from rest to 10 units a second upwards kicks the lag by -13, sideways by -6.
    m_LagVelocity -= INERTIA * (velocity - std::exchange(m_Velocity, velocity));

    const float rate = 2.f * Engine::PI * m_Frequency;
    // Short steps keep the spring stable in slow frames: 20 ms is taken as 8.3, 8.3 and 3.3 ms.
    for (float left = deltaTime; left > 0.f; left -= LONGEST_STEP) {
        const float step = std::min(left, LONGEST_STEP);
        m_LagVelocity -= (rate * m_Lag + 2.f * m_DampingRatio * m_LagVelocity) * rate * step;
        m_Lag += m_LagVelocity * step;
    }
    // Set to exactly zero, which `Deform` compares with to skip its work.
    if (glm::length(m_Lag) < AT_REST && glm::length(m_LagVelocity) < AT_REST * rate) m_Lag = m_LagVelocity = {};
}

void Wobble::Deform(std::span<Engine::Vec3> vertices) const {
    if (m_Lag == Vec2() || m_MaxStrain <= 0.f) return;

    Engine::Bounds box{vertices.front(), vertices.front()};
    for (const Engine::Vec3& vertex : vertices) box.Encapsulate(vertex);
    const Vec2 middle = box.Center();
    const Vec2 size = glm::max(Vec2(box.Size()), AT_REST);

    // Near zero this is lag over height, and it levels off below the maximum: with a maximum of
    // 0.2, a height of 2 and a lag of 0.4 it gives 0.15.
    const Vec2 strain = m_MaxStrain * glm::tanh(m_Lag / (size.y * m_MaxStrain));
    const float widening = -0.5f * strain.y * std::min(size.y / size.x, 1.f);
    for (Engine::Vec3& vertex : vertices) {
        vertex.x += (vertex.x - middle.x) * widening + (vertex.y - middle.y) * strain.x;
        vertex.y += (vertex.y - box.min.y) * strain.y;
    }
}

}  // namespace tarnwick::ZUB
