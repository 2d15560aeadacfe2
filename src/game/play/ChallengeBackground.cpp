/*
 * Turns one running clock into one angle, and takes both the stars' places and the sky's two
 * colours from it, so that they keep in step. The colour lists are checked once after loading,
 * which lets the update index them without asking again. The object starts switched off, and the
 * level event switches it on for a challenge.
 */
#include "game/play/ChallengeBackground.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/play/GameController.h"

namespace tarnwick::ZUB {

void ChallengeBackground::Describe(Engine::Fields<ChallengeBackground>& fields) {
    fields.Add("m_MaterialToEdit", &ChallengeBackground::m_MaterialToEdit);
    fields.Add("m_Stars", &ChallengeBackground::m_Stars);
    fields.Add("m_StarsRotationSpeed", &ChallengeBackground::m_StarsRotationSpeed);
    fields.Add("m_StarsDistance", &ChallengeBackground::m_StarsDistance);
    fields.Add("m_TopColors", &ChallengeBackground::m_TopColors);
    fields.Add("m_BottomColors", &ChallengeBackground::m_BottomColors);
    fields.AfterLoad(&ChallengeBackground::CheckColors);
}

// Longer lists pass, but the update reads only their first four entries.
void ChallengeBackground::CheckColors() {
    if (m_TopColors.size() < COLOR_STOPS || m_BottomColors.size() < COLOR_STOPS) {
        throw Engine::FormatError("each list needs four colours");
    }
}

void ChallengeBackground::OnCreate() {
    GameController::OnLevelLoaded.Subscribe(this, [this](int, bool isChallenge) { Object().SetActive(isChallenge); });
    Object().SetActive(false);
}

void ChallengeBackground::OnUpdate() {
    static const Engine::PropertyId COLOR_TOP("_ColorTop");
    static const Engine::PropertyId COLOR_BOTTOM("_ColorBottom");

    // Wrapped as a double before it is narrowed, so that a long sitting does not make the motion
    // coarse.
    const auto degrees = static_cast<float>(std::fmod(m_StarsRotationSpeed * m_Clock, 360.0));
    for (int i = 0; i < m_Stars->ChildCount(); ++i) {
        const Engine::Quat turn = Engine::RotationZ(degrees + 180.f * static_cast<float>(i));
        m_Stars->Child(i).SetLocalPosition(turn * Engine::Vec3(m_StarsDistance, 0.f, 0.f));
    }

    // At 45 degrees a second, 3 seconds give 135 degrees, or 1.5 quarters: stop 1, halfway to stop
    // 2. After stop 3 the blend leads back to stop 0.
    const float quarters = std::abs(degrees) / 90.f;
    const auto stop = static_cast<std::size_t>(quarters);
    const auto blend = [&](const std::vector<Engine::Color>& colors) {
        return Engine::Lerp(colors[stop % COLOR_STOPS], colors[(stop + 1) % COLOR_STOPS], glm::fract(quarters));
    };
    m_MaterialToEdit->SetColor(COLOR_TOP, blend(m_TopColors));
    m_MaterialToEdit->SetColor(COLOR_BOTTOM, blend(m_BottomColors));
    m_Clock += Engine::Time::DeltaTime();
}

}  // namespace tarnwick::ZUB
