#pragma once

#include <optional>
#include <span>

#include "engine/core/Fields.h"

namespace tarnwick::ZUB {

/// The quiver of a jelly: its top lags behind when it is sped up or stopped, and swings back.
///
/// It is only drawn. The springs of a piece must be stiff and its fall well damped for right solutions to win, which
/// leaves too little of a squash to see.
class Wobble {
public:
    static void Describe(Engine::Fields<Wobble>& fields);

    /// Once a frame, with where the piece's middle is now.
    void Advance(Engine::Vec2 position, float deltaTime);
    /// Squashes the shape towards its lowest point, widening it to match, and leans it. At rest nothing moves.
    void Deform(std::span<Engine::Vec3> vertices) const;

private:
    float m_Frequency = 3.f;  ///< Swings a second.
    float m_DampingRatio = 0.2f;
    float m_MaxStrain = 0.f;  ///< The most that the top moves, as a fraction of the height. 0 is no wobble.

    std::optional<Engine::Vec2> m_Position;
    Engine::Vec2 m_Velocity;
    Engine::Vec2 m_Lag;  ///< Of the top behind the body, in world units.
    Engine::Vec2 m_LagVelocity;
};

}  // namespace tarnwick::ZUB
