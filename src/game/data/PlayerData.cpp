/*
 * Loads, changes and stores the player's record as one XML text in the preferences. TryLoad reads
 * the game's own save if its key exists and otherwise converts the earlier release's JSON
 * document; both ways end in BringIntoRange. A method that changes the record also writes it
 * whole, and many raise an event for listeners. TakeGift is the silent one: AnnounceGift raises
 * its events later.
 */
#include "game/data/PlayerData.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Records.h"
#include "engine/platform/Preferences.h"
#include "foundation/core/Debug.h"
#include "foundation/wendle/Mirrelbox.h"
#include "game/data/DataManager.h"
#include "game/data/LegacySave.h"

namespace tarnwick::ZUB::Data {

namespace {

constexpr const char* ROOT_ELEMENT = "PlayerData";

int SaturatingSum(int a, int b) {
    // The sum is made in double, where two ints cannot overflow, and only then narrowed.
    return Engine::TruncateToInt(static_cast<double>(a) + b);
}

/// The skin at that position of the earlier release's list, counted from 1; none when the catalogue has it no more.
std::optional<std::string> LegacySkinId(int position) {
    // Position 1 is entry 0 of the list. A missing number is read as 0 and so names no skin.
    if (position < 1 || position > std::ssize(LegacySave::SKINS)) return std::nullopt;
    const std::string id(LegacySave::SKINS[position - 1]);
    // Goes through the catalogue by index, since this runs while the record is loading, before
    // DataManager has filled its index of names.
    for (int index = 0; index < DataManager::SkinCount(); ++index) {
        if (DataManager::GetSkinByIndex(index)->Name() == id) return id;
    }
    return std::nullopt;
}

}  // namespace

void PlayerData::Describe(Engine::Fields<PlayerData>& fields) {
    fields.Add("Level", &PlayerData::Level);
    fields.Add("Keys", &PlayerData::Keys);
    fields.Add("IsEligibleToChallenge", &PlayerData::IsEligibleToChallenge);
    fields.Add("CanSpawnNewKey", &PlayerData::CanSpawnNewKey);
    fields.Add("UnlockedPalettes", &PlayerData::UnlockedPalettes);
    fields.Add("EquippedPalette", &PlayerData::EquippedPalette);
    fields.Add("ChallengesHints", &PlayerData::ChallengesHints);
    fields.Add("LastCompletedChallengeLevel", &PlayerData::LastCompletedChallengeLevel);
    fields.Add("KeysSpentOnLastChallengeLevel", &PlayerData::KeysSpentOnLastChallengeLevel);
    fields.Add("SoundEnabled", &PlayerData::SoundEnabled);
    fields.Add("HapticsEnabled", &PlayerData::HapticsEnabled);
    fields.Add("HintsEnabled", &PlayerData::HintsEnabled);
    fields.AfterLoad(&PlayerData::BringIntoRange);
}

std::optional<PlayerData> PlayerData::TryLoad() {
    if (!Engine::Preferences::HasKey(PREFS_KEY)) {
        // The converted record is not written here, so the conversion is repeated at each start
        // until something calls Save.
        const auto legacy = GetConvertableJSONSave();
        return legacy ? std::optional(ConvertJSON(*legacy)) : std::nullopt;
    }
    try {
        return Engine::FromXml<PlayerData>(Engine::Preferences::GetString(PREFS_KEY), ROOT_ELEMENT);
    } catch (const Engine::Error& error) {
        Debug::LogWarningCat("[PlayerData] The save cannot be read and is kept as ",
                             Engine::Preferences::SetAside(PREFS_KEY), ": ", error.what());
        // The earlier release's document is not tried in this case; the caller goes on with the
        // record it has.
        return std::nullopt;
    }
}

std::optional<Engine::Json> PlayerData::GetConvertableJSONSave(bool quietly) {
    const auto text = Wendle::Factory::Mirrelbox::Mirrelbox::ReadDocument(LegacySave::DOCUMENT);
    if (!text || text->empty()) return std::nullopt;
    try {
        Engine::Json document = Engine::ParseJson(*text);
        // Valid JSON that is not an object, such as a list, is passed over without a warning.
        if (document.is_object()) return std::optional<Engine::Json>(std::in_place, std::move(document));
    } catch (const Engine::FormatError& error) {
        if (!quietly) Debug::LogWarningCat("[PlayerData] Ignoring ", LegacySave::DOCUMENT, ": ", error.what());
    }
    return std::nullopt;
}

PlayerData PlayerData::ConvertJSON(const Engine::Json& node) {
    using LegacySave::AsBool, LegacySave::AsInt, LegacySave::Member;

    PlayerData data;
    for (int position = 1; position <= std::ssize(LegacySave::SKINS); ++position) {
        const auto id = LegacySkinId(position);
        // The document's "skins" has positions as its keys, written as text: "1" stands for the
        // first skin of the list.
        if (id && Member(node, "skins").contains(std::to_string(position))) data.UnlockedPalettes.push_back(*id);
    }
    data.EquippedPalette = LegacySkinId(AsInt(Member(node, "currentSkin"))).value_or(DEFAULT_PALETTE);

    const int challenge = AsInt(Member(node, "currentChallenge"));
    // The document stores the challenge in progress, so 3 means that 2 are completed. A missing
    // value gives -1, which BringIntoRange lifts to 0.
    data.LastCompletedChallengeLevel = SaturatingSum(challenge, -1);
    // The keys spent are counted from the length of the list stored under the current challenge's
    // number.
    if (const auto& spent = Member(Member(node, "challengesKeys"), std::to_string(challenge)); spent.is_array()) {
        data.KeysSpentOnLastChallengeLevel = static_cast<int>(spent.size());
    }
    if (const auto& hints = Member(node, "challengesHintViewed"); hints.is_array()) {
        for (const Engine::Json& hint : hints) data.ChallengesHints.push_back(AsInt(hint));
    }

    data.Level = AsInt(Member(node, "level"));
    data.Keys = AsInt(Member(node, "nbKeys"));
    // Worked out from signs of earlier progress: a key in hand, a completed challenge or a key
    // already spent on one.
    data.IsEligibleToChallenge =
        data.Keys > 0 || data.LastCompletedChallengeLevel > 0 || data.KeysSpentOnLastChallengeLevel > 0;
    // This and the sound are stored as their opposites, so a missing entry turns them on. For the
    // haptics and the hints below, a missing entry means off.
    data.CanSpawnNewKey = !AsBool(Member(node, "keyAlreadyPicked"));
    data.SoundEnabled = !AsBool(Member(node, "soundMute"));
    data.HapticsEnabled = AsBool(Member(node, "vibration"));
    data.HintsEnabled = AsBool(Member(node, "displayHint"));
    // Called by hand, because the AfterLoad hook belongs to the reading of described fields and
    // this record was filled directly.
    data.BringIntoRange();
    return data;
}

// Sets lower limits only. Level starts at 1, which also keeps the first gift skin earned in
// DataManager::IndexSkins.
void PlayerData::BringIntoRange() {
    Level = std::max(Level, 1);
    Keys = std::max(Keys, 0);
    LastCompletedChallengeLevel = std::max(LastCompletedChallengeLevel, 0);
    KeysSpentOnLastChallengeLevel = std::max(KeysSpentOnLastChallengeLevel, 0);
}

void PlayerData::Save() const {
    Engine::Preferences::SetString(PREFS_KEY, Engine::ToXml(*this, ROOT_ELEMENT));
}

void PlayerData::NextLevel() {
    // Set before ForceLevel, whose save then stores both changes.
    CanSpawnNewKey = true;
    ForceLevel(SaturatingSum(Level, 1));
}

void PlayerData::PreviousLevel() {
    // At level 1 this stays at 1, though the record is still saved.
    ForceLevel(std::max(SaturatingSum(Level, -1), 1));
}

void PlayerData::ForceLevel(int level) {
    Level = level;
    Save();
}

void PlayerData::GainKeys(int amount, std::optional<Engine::Vec3> position) {
    IsEligibleToChallenge = true;
    Keys = SaturatingSum(Keys, amount);
    OnKeysChanged.Raise(Keys, position);
    Save();
}

void PlayerData::GainSingleKey(std::optional<Engine::Vec3> position) {
    // Cleared before GainKeys, which does the saving. Only this way of gaining a key stops a new
    // one from spawning; NextLevel allows it again.
    CanSpawnNewKey = false;
    GainKeys(1, position);
}

void PlayerData::SpendKey() {
    // The key moves from one count to the other, and a single save stores both, so the record
    // never holds just half of the payment.
    KeysSpentOnLastChallengeLevel = SaturatingSum(KeysSpentOnLastChallengeLevel, 1);
    Keys = SaturatingSum(Keys, -1);
    OnKeysChanged.Raise(Keys, std::nullopt);
    Save();
}

void PlayerData::UnlockPalette(const std::string& paletteName) {
    if (HasUnlockedPalette(paletteName)) {
        Debug::LogWarningCat("[PlayerData] Trying to unlock already unlocked palette ", paletteName);
        return;
    }
    UnlockedPalettes.push_back(paletteName);
    // Saved before the event, so listeners run when the skin is already stored.
    Save();
    OnSkinUnlocked.Raise(paletteName);
}

void PlayerData::EquipPalette(const std::string& paletteName) {
    EquippedPalette = paletteName;
    Save();
    OnSkinEquipped.Raise();
}

void PlayerData::TakeGift(const std::optional<std::string>& skin, int keys) {
    if (skin) {
        // The check keeps the list free of duplicates, while the skin is equipped in either case.
        if (!HasUnlockedPalette(*skin)) UnlockedPalettes.push_back(*skin);
        EquippedPalette = *skin;
    }
    IsEligibleToChallenge = true;
    Keys = SaturatingSum(Keys, keys);
    // One save covers the skin and the keys together.
    Save();
}

void PlayerData::AnnounceGift(const std::optional<std::string>& skin) const {
    if (skin) {
        OnSkinUnlocked.Raise(*skin);
        OnSkinEquipped.Raise();
    }
    // Sends the total, not the amount gained, so TakeGift must have run first. Raised even without
    // a skin, for a gift of keys alone.
    OnKeysChanged.Raise(Keys, std::nullopt);
}

bool PlayerData::HasUnlockedPalette(const std::string& paletteName) const {
    return std::ranges::count(UnlockedPalettes, paletteName) > 0;
}

void PlayerData::AddChallengeHint(int index) {
    if (!HasChallengeHint(index)) ChallengesHints.push_back(index);
    Save();
}

bool PlayerData::HasChallengeHint(int index) const {
    return std::ranges::count(ChallengesHints, index) > 0;
}

void PlayerData::CompleteChallengeLevel(int levelIndex) {
    // Replaying a completed challenge changes nothing, so keys already spent on the next one are
    // kept.
    if (LastCompletedChallengeLevel >= levelIndex) return;
    // Moves on by one, whatever the index: with 2 completed, finishing 3 gives 3. The spent keys
    // then start at 0 for the following challenge.
    ++LastCompletedChallengeLevel;
    KeysSpentOnLastChallengeLevel = 0;
    Save();
}

void PlayerData::ToggleSound() {
    Toggle(SoundEnabled, OnSoundSettingsChanged);
}

void PlayerData::ToggleHaptics() {
    Toggle(HapticsEnabled, OnHapticsSettingsChanged);
}

void PlayerData::ToggleHints() {
    Toggle(HintsEnabled, OnHintsSettingsChanged);
}

// Flips the member that the caller passes by reference and sends listeners the new value, not the
// old one.
void PlayerData::Toggle(bool& setting, const Engine::Event<bool>& changed) {
    setting = !setting;
    changed.Raise(setting);
    Save();
}

}  // namespace tarnwick::ZUB::Data
