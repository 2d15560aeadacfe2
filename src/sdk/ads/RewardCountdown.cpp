/*
 * Counts a rewarded ad down in unscaled time, updating bar and seconds each frame, then swaps the
 * two groups of objects and raises `OnFinished`.
 */
#include "sdk/ads/RewardCountdown.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Sdk {

void RewardCountdown::Describe(Engine::Fields<RewardCountdown>& fields) {
    fields.Add("m_Duration", &RewardCountdown::m_Duration);
    fields.Add("m_Bar", &RewardCountdown::m_Bar);
    fields.Add("m_Seconds", &RewardCountdown::m_Seconds);
    fields.Add("m_WhilePlaying", &RewardCountdown::m_WhilePlaying);
    fields.Add("m_OnceFinished", &RewardCountdown::m_OnceFinished);
}

Engine::Routine RewardCountdown::Co_Count() {
    // A duration of zero skips the loop, and with it the division, and finishes at once.
    for (float elapsed = 0.f; elapsed < m_Duration; elapsed += Engine::Time::UnscaledDeltaTime()) {
        m_Bar->SetFillAmount(elapsed / m_Duration);
        // Rounding up shows 3 with 2.6 seconds left, and never 0 while counting.
        m_Seconds->SetText(std::to_string(static_cast<int>(std::ceil(m_Duration - elapsed))));
        co_await Engine::NextFrame();
    }
    // The loop ends before it draws a full bar.
    m_Bar->SetFillAmount(1.f);
    for (const auto object : m_WhilePlaying) object->SetActive(false);
    for (const auto object : m_OnceFinished) object->SetActive(true);
    OnFinished.Raise();
}

}  // namespace Sdk
