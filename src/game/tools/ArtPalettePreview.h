#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/data/ArtPalette.h"
#include "game/data/PieceData.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace tarnwick::ZUB {

/// A developer's tool: paints a small mock-up of the well in one skin, and saves its picture for the skins menu.
class ArtPalettePreview : public Engine::Component {
public:
    static void Describe(Engine::Fields<ArtPalettePreview>& fields);

    void UpdatePreview(Engine::Ref<Data::ArtPalette> palette);
    /// Once this frame is drawn, writes the mock-up to GeneratedPalettes/NAME.png in the asset folder.
    Engine::RoutineHandle GenerateImage();

private:
    struct SamplePiece {
        static void Describe(Engine::Fields<SamplePiece>& fields);

        Engine::Ref<Engine::Image> image;
        Engine::Ref<Data::PieceData> shape;  ///< Whose colour it takes.
    };

    Engine::Routine Co_Capture();

    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_Left;
    Engine::Ref<Engine::Image> m_Right;
    Engine::Ref<Engine::Image> m_Bottom;
    Engine::Ref<Engine::Image> m_TopLeft;
    Engine::Ref<Engine::Image> m_TopRight;
    Engine::Ref<Engine::Image> m_FlatLeft;
    Engine::Ref<Engine::Image> m_FlatRight;
    Engine::Ref<Engine::Image> m_FlatBottom;
    std::vector<SamplePiece> m_SamplePieces;
    Engine::Ref<Data::ArtPalette> m_Palette;
};

}  // namespace tarnwick::ZUB
