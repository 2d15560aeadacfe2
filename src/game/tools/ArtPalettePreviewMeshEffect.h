#pragma once

#include <array>

#include "engine/ui/MeshModifier.h"

namespace tarnwick::ZUB {

/// Gives the first quad of an image a colour of its own in each corner.
class ArtPalettePreviewMeshEffect : public Engine::MeshModifier {
public:
    static void Describe(Engine::Fields<ArtPalettePreviewMeshEffect>& fields);

    void SetVerticalGradient(Engine::Color topColor, Engine::Color bottomColor);
    void SetHorizontalGradient(Engine::Color leftColor, Engine::Color rightColor);
    void RefreshColorArray();
    void ModifyMesh(Engine::UIMesh& mesh) override;

private:
    void OnCreate() override { RefreshColorArray(); }

    Engine::Color m_BottomLeftColor = Engine::Color::White();
    Engine::Color m_BottomRightColor = Engine::Color::White();
    Engine::Color m_TopLeftColor = Engine::Color::White();
    Engine::Color m_TopRightColor = Engine::Color::White();
    std::array<Engine::Color32, 4> m_Colors;  ///< In the order of a quad's corners.
};

}  // namespace tarnwick::ZUB
