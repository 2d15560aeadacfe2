/*
 * Holds the catalogue of skins together with the player's record and keeps the two in step. At
 * creation the record is loaded first, then each skin is indexed by name and its Unlocked flag
 * worked out from the record; the static methods answer through the one instance. A skin won later
 * is marked both on the skin and in the record. A gift takes two calls: GiveGift stores it, and
 * AnnounceGift, with the skin that GiveGift returned, raises the events.
 */
#include "game/data/DataManager.h"

#include "foundation/core/CheckedAt.h"
#include "foundation/core/Debug.h"
#include "presentation/feedback/HapticsEngine.h"
#include "presentation/feedback/SoundEngine.h"

namespace tarnwick::ZUB::Data {

using Engine::Ref;
using Kestrune::Core::CheckedAt;

namespace {

constexpr int LEVELS_PER_GIFT = 10;

void LogUnknownSkin(const std::string& name) {
    Debug::LogErrorCat("[DataManager] Trying to get unknown skin ", name);
}

}  // namespace

void DataManager::Describe(Engine::Fields<DataManager>& fields) {
    fields.Add("m_BlockTemplate", &DataManager::m_BlockTemplate);
    fields.Add("m_PieceTemplate", &DataManager::m_PieceTemplate);
    fields.Add("m_UIPieceTemplate", &DataManager::m_UIPieceTemplate);
    fields.Add("m_LevelTemplate", &DataManager::m_LevelTemplate);
    fields.Add("m_ObstacleTemplate", &DataManager::m_ObstacleTemplate);
    fields.Add("m_PieceMaterial", &DataManager::m_PieceMaterial);
    fields.Add("m_HintedPieceMaterial", &DataManager::m_HintedPieceMaterial);
    fields.Add("m_WhitePixelTexture", &DataManager::m_WhitePixelTexture);
    fields.Add("m_WhitePixelSprite", &DataManager::m_WhitePixelSprite);
    fields.Add("m_Skins", &DataManager::m_Skins);
    fields.Add("m_ChallengePalette", &DataManager::m_ChallengePalette);
    fields.Add("m_KeysForChallenge", &DataManager::m_KeysForChallenge);
    fields.Add("m_CollectibleKeyTemplate", &DataManager::m_CollectibleKeyTemplate);
    fields.Add("m_PlayerData", &DataManager::m_PlayerData);
}

void DataManager::OnCreate() {
    Engine::Guarded(this, [this] {
        // The record has to be in place before IndexSkins and the two switches below, which read
        // it. When nothing is loaded, m_PlayerData stays as it was.
        if (auto loaded = PlayerData::TryLoad()) m_PlayerData = std::move(*loaded);
    });
    IndexSkins();
    Wendle::Sound::SoundEngine::EnableSound(m_PlayerData.SoundEnabled);
    Wendle::Haptics::HapticsEngine::EnableHaptics(m_PlayerData.HapticsEnabled);
}

void DataManager::IndexSkins() {
    using enum ArtPalette::PaletteUnlockMethod;

    int position = 0;
    for (const Ref<ArtPalette>& skin : m_Skins) {
        if (!m_SkinsByName.emplace(skin->Name(), skin).second) {
            throw Engine::ArgumentError("The catalogue lists the skin " + skin->Name() + " twice");
        }
        // Position 0 needs a level above 0, position 1 a level above 10 and position 3 a level
        // above 30, so level 11 earns the first two. Skins of other kinds advance the position as
        // well.
        const bool earned = skin->UnlockMethod == Gift && m_PlayerData.Level > LEVELS_PER_GIFT * position;
        // The record can add a Gift or Challenge skin, but a Hidden one stays locked even if the
        // record names it.
        skin->Unlocked = earned || (skin->UnlockMethod != Hidden && m_PlayerData.HasUnlockedPalette(skin->Name()));
        ++position;
    }
}

Ref<ArtPalette> DataManager::EquippedArtPalette() {
    DataManager& hub = *Instance();
    if (s_IsChallenge) return hub.m_ChallengePalette;

    const std::string& equipped = hub.m_PlayerData.EquippedPalette;
    if (hub.m_SkinsByName.contains(equipped)) return GetSkinByName(equipped);
    // The exchange remembers this id and yields the previous one, so repeated calls with the same
    // unknown id log only once.
    if (std::exchange(hub.m_ReportedUnknownSkin, equipped) != equipped) LogUnknownSkin(equipped);
    return GetSkinByName(PlayerData::DEFAULT_PALETTE);
}

void DataManager::SetChallengeMode(bool challenge) {
    s_IsChallenge = challenge;
    PlayerData::ForcePaletteRefresh();
}

Ref<ArtPalette> DataManager::GetSkinByName(const std::string& name) {
    const auto& skins = Instance()->m_SkinsByName;
    if (const auto found = skins.find(name); found != skins.end()) return found->second;
    LogUnknownSkin(name);
    throw Engine::KeyNotFoundError("There is no skin " + name);
}

Ref<ArtPalette> DataManager::GetSkinByIndex(int index) {
    return CheckedAt(Instance()->m_Skins, index);
}

std::vector<Ref<ArtPalette>> DataManager::GetSkinsByUnlockMethod(ArtPalette::PaletteUnlockMethod unlockMethod) {
    // A copy, so that the erasing leaves the catalogue alone.
    std::vector<Ref<ArtPalette>> skins = Instance()->m_Skins;
    std::erase_if(skins, [&](const Ref<ArtPalette>& skin) { return skin->UnlockMethod != unlockMethod; });
    return skins;
}

void DataManager::UnlockAndEquipSkin(Ref<ArtPalette> skin) {
    if (std::exchange(skin->Unlocked, true)) {
        Debug::LogWarningCat("[Data Manager] Trying to unlock already unlocked skin ", skin->Name());
        return;
    }
    PlayerData().UnlockPalette(skin->Name());
    PlayerData().EquipPalette(skin->Name());
}

Ref<ArtPalette> DataManager::GiveGift(Ref<ArtPalette> skin, int keys) {
    // A skin that is already unlocked is dropped before TakeGift, so it is not equipped again, yet
    // the keys are still added.
    if (skin && std::exchange(skin->Unlocked, true)) {
        Debug::LogWarningCat("[Data Manager] Trying to unlock already unlocked skin ", skin->Name());
        skin = nullptr;
    }
    PlayerData().TakeGift(skin ? std::optional(skin->Name()) : std::nullopt, keys);
    return skin;
}

void DataManager::AnnounceGift(Ref<ArtPalette> givenSkin) {
    PlayerData().AnnounceGift(givenSkin ? std::optional(givenSkin->Name()) : std::nullopt);
}

int DataManager::GetKeysForChallenge(int levelIndex) {
    // Challenge 1 is at index 0. Zero and below all become index -1, which is out of range, and
    // the clamp keeps the subtraction from overflowing.
    return CheckedAt(Instance()->m_KeysForChallenge, std::max(levelIndex, 0) - 1);
}

bool DataManager::HasUnlockedLatestChallengeLevel() {
    const Data::PlayerData& player = PlayerData();
    // The size is tested first: once the last challenge is completed there is no next price, and
    // the lookup would raise.
    return player.LastCompletedChallengeLevel < std::ssize(Instance()->m_KeysForChallenge) &&
           player.KeysSpentOnLastChallengeLevel >= GetKeysForChallenge(player.LastCompletedChallengeLevel + 1);
}

}  // namespace tarnwick::ZUB::Data
