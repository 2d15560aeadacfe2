/*
 * Paints a set of UI images in the colours of one palette, then copies their rectangle from the
 * screen into a PNG. `UpdatePreview` has to run before `GenerateImage`, because the capture takes
 * its file name from the stored palette.
 */
#include "game/tools/ArtPalettePreview.h"

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/render/Graphics.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/tools/ArtPalettePreviewMeshEffect.h"

namespace tarnwick::ZUB {

using namespace Engine;

void ArtPalettePreview::Describe(Fields<ArtPalettePreview>& fields) {
    fields.Add("m_Background", &ArtPalettePreview::m_Background);
    fields.Add("m_Left", &ArtPalettePreview::m_Left);
    fields.Add("m_Right", &ArtPalettePreview::m_Right);
    fields.Add("m_Bottom", &ArtPalettePreview::m_Bottom);
    fields.Add("m_TopLeft", &ArtPalettePreview::m_TopLeft);
    fields.Add("m_TopRight", &ArtPalettePreview::m_TopRight);
    fields.Add("m_FlatLeft", &ArtPalettePreview::m_FlatLeft);
    fields.Add("m_FlatRight", &ArtPalettePreview::m_FlatRight);
    fields.Add("m_FlatBottom", &ArtPalettePreview::m_FlatBottom);
    fields.Add("m_SamplePieces", &ArtPalettePreview::m_SamplePieces);
}

void ArtPalettePreview::SamplePiece::Describe(Fields<SamplePiece>& fields) {
    fields.Add("Image", &SamplePiece::image);
    fields.Add("Shape", &SamplePiece::shape);
}

void ArtPalettePreview::UpdatePreview(Ref<Data::ArtPalette> palette) {
    // An image passed here needs an `ArtPalettePreviewMeshEffect` beside it, as the gradient is
    // set on that and not on the image.
    const auto paintGradient = [](Ref<Image> image, Color top, Color bottom) {
        image->GetComponent<ArtPalettePreviewMeshEffect>()->SetVerticalGradient(top, bottom);
    };
    // Kept for the file name. The capture reads it at the end of the frame, so a palette set in
    // between names the file.
    m_Palette = palette;
    m_Background->SetSprite(palette->SquareBackgroundTexture);
    paintGradient(m_Background, palette->TopBackgroundColor, palette->BottomBackgroundColor);
    for (const Ref<Image>& flat : {m_FlatLeft, m_FlatRight, m_FlatBottom}) {
        // Switched both ways, since the same images serve one palette after another and a plain
        // wall must not linger from the last.
        flat->SetEnabled(palette->HasPlainWall);
        flat->SetColor(palette->PlainWallColor);
    }
    // The bottom takes the colour in which the walls' gradient ends, and the two top pieces the
    // one in which it starts.
    m_Bottom->SetColor(palette->WallBottomColor);
    for (const Ref<Image>& ledge : {m_TopLeft, m_TopRight}) ledge->SetColor(palette->WallTopColor);
    for (const Ref<Image>& wall : {m_Left, m_Right})
        paintGradient(wall, palette->WallTopColor, palette->WallBottomColor);
    for (const SamplePiece& piece : m_SamplePieces) piece.image->SetColor(palette->GetPieceColor(*piece.shape));
}

RoutineHandle ArtPalettePreview::GenerateImage() {
    return StartRoutine(Co_Capture());
}

Routine ArtPalettePreview::Co_Capture() {
    // The pixels are read from the screen, so the frame has to be drawn first.
    co_await EndOfFrame();
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    // Corners 0 and 2 are opposite ones, the first with the smaller coordinates. On screen at
    // (100, 50) and (400, 350), they give a picture of 300 by 300 pixels from (100, 50).
    const std::array<Vec3, 4> corners = GetRectTransform().WorldCorners();
    const Vec2i min = canvas->WorldToScreen(corners[0]);
    const Vec2i size = Vec2i(canvas->WorldToScreen(corners[2])) - min;
    Files::Write(Application::AssetFolder() / "GeneratedPalettes" / (m_Palette->Name() + ".png"),
                 Graphics::ReadScreen({min.x, min.y, size.x, size.y}).EncodePng());
}

}  // namespace tarnwick::ZUB
