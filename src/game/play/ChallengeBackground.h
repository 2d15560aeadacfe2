#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace tarnwick::ZUB {

/// The sky of the challenge levels: stars circle, and the gradient passes one of four stops at each quarter turn.
/// It shows itself when a challenge is loaded.
class ChallengeBackground final : public Engine::Component {
public:
    static constexpr std::size_t COLOR_STOPS = 4;

    static void Describe(Engine::Fields<ChallengeBackground>& fields);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void CheckColors();

    Engine::Ref<Engine::Material> m_MaterialToEdit;  ///< Has "_ColorTop" and "_ColorBottom".
    Engine::Ref<Engine::Transform> m_Stars;          ///< Its children stand half a turn apart.
    float m_StarsRotationSpeed = 45.f;               ///< Degrees a second.
    float m_StarsDistance = 5.f;
    std::vector<Engine::Color> m_TopColors;
    std::vector<Engine::Color> m_BottomColors;

    double m_Clock = 0.0;  ///< Seconds shown so far.
};

}  // namespace tarnwick::ZUB
