#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "presentation/palette/ColorPaletteBase.h"

namespace Engine {
class Graphic;
class Renderer;
class SpriteRenderer;
}  // namespace Engine

namespace Kestrune::ColorPalette {

/// Paints its object's sprite, graphic or materials with live colours of the `ColorPaletteManager`: when it is enabled,
/// and at every change while it is. Without a manager it does nothing.
///
///     "ColorPaletteLinker": {"m_ColorID": "<id>"}
class ColorPaletteLinker : public Engine::Component {
public:
    /// What an editing tool adds to the name of its copy of a material.
    static constexpr std::string_view MATERIAL_INSTANCE_NAME = " (ColorPalette)";

    static void Describe(Engine::Fields<ColorPaletteLinker>& fields);

    /// Those that the scene names, or else the object's own.
    Engine::Ref<Engine::SpriteRenderer> SpriteRenderer();
    Engine::Ref<Engine::Graphic> Graphic();
    Engine::Ref<Engine::Renderer> Renderer();

    /// Whether a sprite's or a graphic's material is painted too. A plain renderer's always are.
    bool UseMaterial() const { return m_UseMaterial; }
    void SetUseMaterial(bool use) { m_UseMaterial = use; }
    bool IsColorEditor();
    bool IsMaterialEditor();

    /// `ChangeColorEditor`, then `ChangeMaterialEditor`.
    void ChangeColors();
    void ChangeColorEditor();
    void ChangeMaterialEditor();
    void SetColors(Engine::Color color);

    /// The materials of its entries, which are those of `GetRendererMaterials` while it has none.
    const ColorPaletteBase::MaterialList& Materials();
    /// Reads the renderer's shared materials, or else the graphic's one, into the entries.
    const ColorPaletteBase::MaterialList& GetRendererMaterials();
    void SetRendererMaterials(ColorPaletteBase::MaterialList materials);
    /// Puts the originals in place of an editing tool's copies. A copy whose original is not loaded stays.
    void ReplaceMaterialInstance();

private:
    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    Engine::Ref<T> Resolve(Engine::Ref<T>& field);

    std::string m_ColorID;
    Engine::Ref<Engine::SpriteRenderer> m_SpriteRenderer;
    Engine::Ref<Engine::Graphic> m_Graphic;
    bool m_ChangeSpriteColor = true;
    bool m_ChangeGraphicColor = true;
    bool m_UseMaterial = false;
    Engine::Ref<Engine::Renderer> m_Renderer;
    ColorPaletteBase::ColorPaletteBaseVariables m_ColorPaletteBaseVariables;
};

}  // namespace Kestrune::ColorPalette
