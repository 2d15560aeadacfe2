#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "foundation/wendle/ProtectedSingletonBehaviour.h"
#include "game/data/ArtPalette.h"
#include "game/data/PlayerData.h"

namespace tarnwick::ZUB::Data {

/// The game's data hub: templates, materials, the skin catalogue, the price of the challenges and the player's record.
/// The static methods need the one in the scene, and raise `NullReferenceError` without it.
class DataManager final : public Wendle::Patterns::ProtectedSingletonBehaviour<DataManager> {
public:
    /// After the sound engine, which it switches, and before everything that reads it.
    static constexpr int CREATION_ORDER = -100;
    static constexpr int LEVEL_MAX = 104;
    static constexpr int CHALLENGE_MAX = 20;

    static void Describe(Engine::Fields<DataManager>& fields);

    static Engine::Ref<Engine::SceneObject> BlockTemplate() { return Instance()->m_BlockTemplate; }
    static Engine::Ref<Engine::SceneObject> PieceTemplate() { return Instance()->m_PieceTemplate; }
    static Engine::Ref<Engine::SceneObject> UIPieceTemplate() { return Instance()->m_UIPieceTemplate; }
    static Engine::Ref<Engine::SceneObject> LevelTemplate() { return Instance()->m_LevelTemplate; }
    static Engine::Ref<Engine::SceneObject> ObstacleTemplate() { return Instance()->m_ObstacleTemplate; }
    static Engine::Ref<Engine::SceneObject> CollectibleKeyTemplate() { return Instance()->m_CollectibleKeyTemplate; }
    static Engine::Ref<Engine::Material> PieceMaterial() { return Instance()->m_PieceMaterial; }
    static Engine::Ref<Engine::Material> HintedPieceMaterial() { return Instance()->m_HintedPieceMaterial; }
    static Engine::Ref<Engine::Texture> WhitePixelTexture() { return Instance()->m_WhitePixelTexture; }
    static Engine::Ref<Engine::Sprite> WhitePixelSprite() { return Instance()->m_WhitePixelSprite; }

    static Data::PlayerData& PlayerData() { return Instance()->m_PlayerData; }

    /// What everything paints itself with: the challenge skin in challenge mode, else the player's. An equipped id
    /// that names no skin is logged once and gives the default skin.
    static Engine::Ref<ArtPalette> EquippedArtPalette();
    static bool IsChallenge() { return s_IsChallenge; }
    /// Makes everything repaint.
    static void SetChallengeMode(bool challenge);

    /// Logs an error and raises `KeyNotFoundError` for an unknown id.
    static Engine::Ref<ArtPalette> GetSkinByName(const std::string& name);
    static int SkinCount() { return static_cast<int>(Instance()->m_Skins.size()); }
    /// Raises `OutOfRangeError`.
    static Engine::Ref<ArtPalette> GetSkinByIndex(int index);
    /// In the catalogue's order.
    static std::vector<Engine::Ref<ArtPalette>> GetSkinsByUnlockMethod(ArtPalette::PaletteUnlockMethod unlockMethod);
    /// Warns, and changes nothing, for one that is unlocked already.
    static void UnlockAndEquipSkin(Engine::Ref<ArtPalette> skin);
    /// A won gift: `UnlockAndEquipSkin` and the keys, in the player's record and saved at once, so that they are the
    /// player's whatever happens next, but announced to nobody: nothing repaints until `AnnounceGift`. `skin` may be
    /// false, for keys alone. Returns the skin given, false when there is none or it was unlocked already.
    static Engine::Ref<ArtPalette> GiveGift(Engine::Ref<ArtPalette> skin, int keys);
    /// Shows the scene what `GiveGift` gave, with the skin that it returned: it repaints, and counts the keys.
    static void AnnounceGift(Engine::Ref<ArtPalette> givenSkin);

    /// Challenges count from 1. Raises `OutOfRangeError`.
    static int GetKeysForChallenge(int levelIndex);
    /// Whether the locks of the next challenge are all open. False when there is no next one.
    static bool HasUnlockedLatestChallengeLevel();

private:
    void OnCreate() override;
    void IndexSkins();

    static inline bool s_IsChallenge = false;

    Engine::Ref<Engine::SceneObject> m_BlockTemplate;
    Engine::Ref<Engine::SceneObject> m_PieceTemplate;
    Engine::Ref<Engine::SceneObject> m_UIPieceTemplate;
    Engine::Ref<Engine::SceneObject> m_LevelTemplate;
    Engine::Ref<Engine::SceneObject> m_ObstacleTemplate;
    Engine::Ref<Engine::Material> m_PieceMaterial;
    Engine::Ref<Engine::Material> m_HintedPieceMaterial;
    Engine::Ref<Engine::Texture> m_WhitePixelTexture;
    Engine::Ref<Engine::Sprite> m_WhitePixelSprite;
    std::vector<Engine::Ref<ArtPalette>> m_Skins;  ///< Gift skins first: the unlock rule counts positions.
    Engine::Ref<ArtPalette> m_ChallengePalette;
    std::vector<int> m_KeysForChallenge;
    Engine::Ref<Engine::SceneObject> m_CollectibleKeyTemplate;
    Data::PlayerData m_PlayerData;

    std::map<std::string, Engine::Ref<ArtPalette>> m_SkinsByName;
    std::optional<std::string> m_ReportedUnknownSkin;
};

}  // namespace tarnwick::ZUB::Data
