#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace tarnwick::ZUB::Data {

class PieceData;

/// A skin. The asset's name is the id that the save stores.
class ArtPalette final : public Engine::Asset {
public:
    enum class PaletteUnlockMethod {
        Gift,       ///< Won on normal levels.
        Challenge,  ///< Won on challenge levels.
        Hidden,     ///< Never unlocked by play.
    };

    struct PieceColorOverride {
        static void Describe(Engine::Fields<PieceColorOverride>& fields);

        std::string PieceNames;  ///< Separated by commas, without spaces: "L4,J4".
        Engine::Color ColorOverride = Engine::Color::White();
    };

    struct PieceTexture {
        static void Describe(Engine::Fields<PieceTexture>& fields);

        std::string PieceName;
        Engine::Ref<Engine::Texture> Texture;  ///< Repeats in every cell, and multiplies the colour.
    };

    static void Describe(Engine::Fields<ArtPalette>& fields);

    /// That of the first override that names the shape, or else the default.
    Engine::Color GetPieceColor(const PieceData& pieceData) const;
    /// False when the skin has none for the shape.
    Engine::Ref<Engine::Texture> GetPieceTexture(const PieceData& pieceData) const;

    PaletteUnlockMethod UnlockMethod = PaletteUnlockMethod::Gift;
    Engine::Ref<Engine::Sprite> UnlockedPreview;
    Engine::Color DottedLineColor = Engine::Color::White();
    Engine::Color DottedLineColorOK = Engine::Color::Green();
    Engine::Color DottedLineColorKO = Engine::Color::Red();
    Engine::Color TopBackgroundColor = Engine::Color::White();
    Engine::Color BottomBackgroundColor = Engine::Color::White();
    Engine::Ref<Engine::Sprite> BackgroundTexture;        ///< Multiplies the background's gradient.
    Engine::Ref<Engine::Sprite> SquareBackgroundTexture;  ///< The same for previews.
    Engine::Color HUDColor = Engine::Color::White();
    Engine::Color RotateButtonColor = Engine::Color::White();
    Engine::Color ShopButtonColor = Engine::Color::White();
    Engine::Color WallTopColor = Engine::Color::White();
    Engine::Color WallBottomColor = Engine::Color::White();
    bool HasPlainWall = true;  ///< The well is cut into solid ground instead of standing free.
    Engine::Color PlainWallColor = Engine::Color::White();
    bool HasGrid = false;
    Engine::Color GridColor = Engine::Color::White();
    Engine::Color PieceTrailColor = Engine::Color::White();
    Engine::Color DefaultPieceColor = Engine::Color::White();
    std::vector<PieceColorOverride> PieceOverrides;
    std::vector<PieceTexture> PieceTextures;

    /// Not stored: `DataManager` works it out from the save.
    bool Unlocked = false;
};

}  // namespace tarnwick::ZUB::Data
