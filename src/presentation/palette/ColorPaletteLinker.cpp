/*
 * Carries the palette's live colours to one scene object. Enabling subscribes to the manager's
 * event and paints once; each later change comes back through `ChangeColors`, which paints the
 * sprite or graphic by colour id and then the materials. Component handles are looked up on first
 * need and kept, and an empty material list is filled in the same way, so later calls reuse both.
 */
#include "presentation/palette/ColorPaletteLinker.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "foundation/core/Materials.h"
#include "presentation/palette/ColorPaletteManager.h"

namespace Kestrune::ColorPalette {

using ColorPaletteBase::MaterialList;
using Engine::Ref;

void ColorPaletteLinker::Describe(Engine::Fields<ColorPaletteLinker>& fields) {
    fields.Add("m_ColorID", &ColorPaletteLinker::m_ColorID);
    fields.Add("m_SpriteRenderer", &ColorPaletteLinker::m_SpriteRenderer);
    fields.Add("m_Graphic", &ColorPaletteLinker::m_Graphic);
    fields.Add("m_ChangeSpriteColor", &ColorPaletteLinker::m_ChangeSpriteColor);
    fields.Add("m_ChangeGraphicColor", &ColorPaletteLinker::m_ChangeGraphicColor);
    fields.Add("m_UseMaterial", &ColorPaletteLinker::m_UseMaterial);
    fields.Add("m_Renderer", &ColorPaletteLinker::m_Renderer);
    fields.Add("m_ColorPaletteBaseVariables", &ColorPaletteLinker::m_ColorPaletteBaseVariables);
}

// Painting right after subscribing catches up with changes raised while the linker was disabled.
void ColorPaletteLinker::OnEnable() {
    ColorPaletteManager::OnColorsChanged.Subscribe(this, &ColorPaletteLinker::ChangeColors);
    ChangeColors();
}

void ColorPaletteLinker::OnDisable() {
    // The event is static and outlives the scene's objects, so a linker must leave it when it is
    // disabled.
    ColorPaletteManager::OnColorsChanged.Unsubscribe(this);
}

template <class T>
Ref<T> ColorPaletteLinker::Resolve(Ref<T>& field) {
    if (!field) field = GetComponent<T>();
    return field;
}

Ref<Engine::SpriteRenderer> ColorPaletteLinker::SpriteRenderer() {
    return Resolve(m_SpriteRenderer);
}

Ref<Engine::Graphic> ColorPaletteLinker::Graphic() {
    return Resolve(m_Graphic);
}

Ref<Engine::Renderer> ColorPaletteLinker::Renderer() {
    return Resolve(m_Renderer);
}

bool ColorPaletteLinker::IsColorEditor() {
    return SpriteRenderer() || Graphic();
}

bool ColorPaletteLinker::IsMaterialEditor() {
    // A sprite renderer is found as a `Renderer` too, so the second half rules it out: a sprite's
    // material is painted only with `m_UseMaterial`, a mesh's without it.
    return (IsColorEditor() && m_UseMaterial) || (Renderer() && !Renderer().As<Engine::SpriteRenderer>());
}

void ColorPaletteLinker::ChangeColors() {
    ChangeColorEditor();
    ChangeMaterialEditor();
}

void ColorPaletteLinker::ChangeColorEditor() {
    if (ColorPaletteManager::Instance()) SetColors(ColorPaletteBase::GetTargetPaletteColorWithID(m_ColorID));
}

void ColorPaletteLinker::ChangeMaterialEditor() {
    if (!ColorPaletteManager::Instance() || !IsMaterialEditor()) return;
    // `Materials` is called for its effect as well: on an empty list it stores the renderer's
    // materials, which `Apply` then uses. Two materials need two flags and two indexes, or nothing
    // is painted.
    if (!Materials().empty()) m_ColorPaletteBaseVariables.Apply();
}

void ColorPaletteLinker::SetColors(Engine::Color color) {
    if (m_ChangeSpriteColor && SpriteRenderer()) SpriteRenderer()->SetColor(color);
    if (m_ChangeGraphicColor && Graphic()) Graphic()->SetColor(color);
}

const MaterialList& ColorPaletteLinker::Materials() {
    const MaterialList& stored = m_ColorPaletteBaseVariables.Materials();
    return stored.empty() ? GetRendererMaterials() : stored;
}

const MaterialList& ColorPaletteLinker::GetRendererMaterials() {
    MaterialList materials;
    if (Renderer()) {
        materials = Renderer()->SharedMaterials();
    } else if (Graphic()) {
        materials = {Graphic()->GetMaterial()};
    }
    m_ColorPaletteBaseVariables.SetMaterials(std::move(materials));
    return m_ColorPaletteBaseVariables.Materials();
}

void ColorPaletteLinker::SetRendererMaterials(MaterialList materials) {
    if (Renderer()) {
        Renderer()->SetSharedMaterials(materials);
    } else if (Graphic() && !materials.empty()) {
        Graphic()->SetMaterial(materials.front());
    }
    m_ColorPaletteBaseVariables.SetMaterials(std::move(materials));
}

void ColorPaletteLinker::ReplaceMaterialInstance() {
    // A copy, because `SetRendererMaterials` replaces the list that the returned reference points
    // to.
    MaterialList materials = GetRendererMaterials();
    for (auto& material : materials) {
        // An empty slot stays in the list, so that the slots after it still match their flags, ids
        // and indexes.
        if (!material) continue;
        if (const auto original = ::Materials::FindOriginalMaterial(*material, MATERIAL_INSTANCE_NAME))
            material = original;
    }
    SetRendererMaterials(std::move(materials));
}

}  // namespace Kestrune::ColorPalette
