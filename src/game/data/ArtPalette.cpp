/*
 * Maps a skin's stored fields to its members and chooses the look of a piece from them. The
 * Describe methods pair each name in the file with a member, and the entries of the two override
 * lists have descriptions of their own. The lookups then walk those lists from the front with the
 * shape's asset name, so an earlier entry wins over a later one.
 */
#include "game/data/ArtPalette.h"

#include "game/data/PieceData.h"

namespace tarnwick::ZUB::Data {

void ArtPalette::PieceColorOverride::Describe(Engine::Fields<PieceColorOverride>& fields) {
    fields.Add("PieceNames", &PieceColorOverride::PieceNames);
    fields.Add("ColorOverride", &PieceColorOverride::ColorOverride);
}

void ArtPalette::PieceTexture::Describe(Engine::Fields<PieceTexture>& fields) {
    fields.Add("PieceName", &PieceTexture::PieceName);
    fields.Add("Texture", &PieceTexture::Texture);
}

void ArtPalette::Describe(Engine::Fields<ArtPalette>& fields) {
    fields.Add("UnlockMethod", &ArtPalette::UnlockMethod);
    fields.Add("UnlockedPreview", &ArtPalette::UnlockedPreview);
    fields.Add("DottedLineColor", &ArtPalette::DottedLineColor);
    fields.Add("DottedLineColorOK", &ArtPalette::DottedLineColorOK);
    fields.Add("DottedLineColorKO", &ArtPalette::DottedLineColorKO);
    fields.Add("TopBackgroundColor", &ArtPalette::TopBackgroundColor);
    fields.Add("BottomBackgroundColor", &ArtPalette::BottomBackgroundColor);
    fields.Add("BackgroundTexture", &ArtPalette::BackgroundTexture);
    fields.Add("SquareBackgroundTexture", &ArtPalette::SquareBackgroundTexture);
    fields.Add("HUDColor", &ArtPalette::HUDColor);
    fields.Add("RotateButtonColor", &ArtPalette::RotateButtonColor);
    fields.Add("ShopButtonColor", &ArtPalette::ShopButtonColor);
    fields.Add("WallTopColor", &ArtPalette::WallTopColor);
    fields.Add("WallBottomColor", &ArtPalette::WallBottomColor);
    fields.Add("HasPlainWall", &ArtPalette::HasPlainWall);
    fields.Add("PlainWallColor", &ArtPalette::PlainWallColor);
    fields.Add("HasGrid", &ArtPalette::HasGrid);
    fields.Add("GridColor", &ArtPalette::GridColor);
    fields.Add("PieceTrailColor", &ArtPalette::PieceTrailColor);
    fields.Add("DefaultPieceColor", &ArtPalette::DefaultPieceColor);
    fields.Add("PieceOverrides", &ArtPalette::PieceOverrides);
    fields.Add("PieceTextures", &ArtPalette::PieceTextures);
}

Engine::Color ArtPalette::GetPieceColor(const PieceData& pieceData) const {
    // Commas on both sides make the search match whole names: ",L4," is found in ",L4,J4,", while
    // a bare L4 would also be found inside XL4. The list gets the same two commas so that its
    // first and last names match too.
    const std::string entry = ',' + pieceData.Name() + ',';
    for (const PieceColorOverride& color : PieceOverrides) {
        if ((',' + color.PieceNames + ',').find(entry) != std::string::npos) return color.ColorOverride;
    }
    return DefaultPieceColor;
}

Engine::Ref<Engine::Texture> ArtPalette::GetPieceTexture(const PieceData& pieceData) const {
    for (const PieceTexture& texture : PieceTextures) {
        // An entry here serves a single shape, so the whole name is compared instead of searching
        // a list.
        if (texture.PieceName == pieceData.Name()) return texture.Texture;
    }
    return {};
}

}  // namespace tarnwick::ZUB::Data
