/*
 * Answers the board's clicks, rank ticks and landings with a haptic and a sound. The static
 * methods choose the pair, `GiveFeedback` finds the two managers, and `PlaySound` hands the number
 * on to the audio manager.
 */
#include "templates/leaderboard/LeaderboardSoundController.h"

#include "presentation/feedback/HapticsManager.h"
#include "widgets/audio/AudioManager.h"

namespace Kestrune::Leaderboard {

using namespace Engine;

namespace {

// The sound comes as a pointer to a member, so that the instance is looked up and checked here,
// once for all three callers. The haptic does not depend on that instance.
void GiveFeedback(HapticType haptic, void (LeaderboardSoundController::*playSound)() const) {
    if (const auto haptics = Kestrune::Haptics::HapticsManager::Instance()) haptics->Haptics(haptic);
    if (const auto sounds = LeaderboardSoundController::Instance()) ((*sounds).*playSound)();
}

}  // namespace

void LeaderboardSoundController::Describe(Fields<LeaderboardSoundController>& fields) {
    fields.Add("m_ClickSoundEvent", &LeaderboardSoundController::m_ClickSoundEvent);
    fields.Add("m_TickSoundEvent", &LeaderboardSoundController::m_TickSoundEvent);
    fields.Add("m_ValidationSoundEvent", &LeaderboardSoundController::m_ValidationSoundEvent);
}

void LeaderboardSoundController::Click() {
    GiveFeedback(HapticType::LightImpact, &LeaderboardSoundController::PlayClickSound);
}

void LeaderboardSoundController::Tick() {
    GiveFeedback(HapticType::LightImpact, &LeaderboardSoundController::PlayTickSound);
}

void LeaderboardSoundController::Validate() {
    GiveFeedback(HapticType::MediumImpact, &LeaderboardSoundController::PlayValidationSound);
}

void LeaderboardSoundController::PlaySound(int soundEvent) const {
    Audio::AudioManager::PlayNumber(soundEvent);
}

}  // namespace Kestrune::Leaderboard
