/*
 * Copies two consent answers from the earlier release's document into the toolkit's profile at
 * creation, and leaves the profile alone once the game's own save exists.
 */
#include "game/data/GDPRSaveConvertor.h"

#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "game/data/LegacySave.h"
#include "game/data/PlayerData.h"
#include "mobile/core/MobileToolkitProfile.h"

namespace tarnwick::ZUB::Data {

void GDPRSaveConvertor::OnCreate() {
    using LegacySave::AsBool, LegacySave::Member;

    if (Engine::Preferences::HasKey(PlayerData::PREFS_KEY)) return;
    // Quiet, because PlayerData::TryLoad reads the same document and warns about it.
    const auto legacy = PlayerData::GetConvertableJSONSave(true);
    if (!legacy) return;
    Kestrune::MobileToolkit::Common::MobileToolkitProfile::Instance().SetConsent(
        AsBool(Member(*legacy, "allowAds")), AsBool(Member(*legacy, "allowAnalytics")));
}

}  // namespace tarnwick::ZUB::Data
