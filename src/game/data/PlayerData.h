#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/JsonFwd.h"

namespace tarnwick::ZUB::Data {

/// All that is saved of a player. The game's record is `DataManager::PlayerData()`. Every operation that changes it
/// saves it at once, as one XML document in the preference store.
struct PlayerData {
    static constexpr const char* PREFS_KEY = "zub_playersave";
    static constexpr const char* DEFAULT_PALETTE = "01_Base";

    static inline Engine::Event<const std::string&> OnSkinUnlocked;
    /// The palette to paint with may be another: see `DataManager::EquippedArtPalette`.
    static inline Engine::Event<> OnSkinEquipped;
    /// The keys now held, and for a key picked up in a level its position in the world.
    static inline Engine::Event<int, std::optional<Engine::Vec3>> OnKeysChanged;
    static inline Engine::Event<bool> OnSoundSettingsChanged;
    static inline Engine::Event<bool> OnHapticsSettingsChanged;
    static inline Engine::Event<bool> OnHintsSettingsChanged;

    static void Describe(Engine::Fields<PlayerData>& fields);

    /// The stored record, or while there is none the converted save of an earlier release; none for a new player.
    /// A record that cannot be read is kept under another key, with a warning.
    static std::optional<PlayerData> TryLoad();
    /// The save of an earlier release; none when it is missing or not a JSON object. One that is no JSON is reported in
    /// a warning unless `quietly`: the consent carry-over reads it too, and the player hears of it once.
    static std::optional<Engine::Json> GetConvertableJSONSave(bool quietly = false);
    /// Needs the scene's `DataManager` for the skins' ids. The result is not saved.
    static PlayerData ConvertJSON(const Engine::Json& node);
    void Save() const;

    /// Also lets a new key appear.
    void NextLevel();
    void PreviousLevel();
    void ForceLevel(int level);

    void GainKeys(int amount, std::optional<Engine::Vec3> position = {});
    /// A key picked up in a level. No other appears until the next level.
    void GainSingleKey(std::optional<Engine::Vec3> position);
    /// Into a lock of the next challenge. The caller checks that there is one to spend.
    void SpendKey();

    /// Warns, and changes nothing, for one that is unlocked already.
    void UnlockPalette(const std::string& paletteName);
    void EquipPalette(const std::string& paletteName);
    static void ForcePaletteRefresh() { OnSkinEquipped.Raise(); }
    bool HasUnlockedPalette(const std::string& paletteName) const;

    /// The gift of a won level, saved at once but announced by nothing: the player sees it only when the win screen
    /// opens it, with `AnnounceGift`. Unlocks and equips `skin`, when there is one, and gains the keys.
    void TakeGift(const std::optional<std::string>& skin, int keys);
    /// What `UnlockPalette`, `EquipPalette` and `GainKeys` would have announced of that gift.
    void AnnounceGift(const std::optional<std::string>& skin) const;

    void AddChallengeHint(int index);
    bool HasChallengeHint(int index) const;
    /// Does nothing for a challenge that was won before.
    void CompleteChallengeLevel(int levelIndex);

    void ToggleSound();
    void ToggleHaptics();
    void ToggleHints();

    friend bool operator==(const PlayerData&, const PlayerData&) = default;

    int Level = 1;  ///< The normal level to play next.
    int Keys = 0;
    bool IsEligibleToChallenge = false;  ///< Set for good by the first key.
    bool CanSpawnNewKey = true;
    std::vector<std::string> UnlockedPalettes;
    std::string EquippedPalette = DEFAULT_PALETTE;
    std::vector<int> ChallengesHints;
    int LastCompletedChallengeLevel = 0;
    int KeysSpentOnLastChallengeLevel = 0;  ///< On the challenge after the last completed one.
    bool SoundEnabled = true;
    bool HapticsEnabled = true;
    bool HintsEnabled = true;

private:
    void BringIntoRange();
    void Toggle(bool& setting, const Engine::Event<bool>& changed);
};

}  // namespace tarnwick::ZUB::Data
