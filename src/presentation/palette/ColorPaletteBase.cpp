/*
 * Colours materials from the live palette. `Apply` hands its stored lists to `SetMaterialColors`,
 * which picks a shader property for each material and asks `GetTargetPaletteColorWithID` for the
 * colour.
 */
#include "presentation/palette/ColorPaletteBase.h"

#include "foundation/core/CheckedAt.h"
#include "foundation/core/Shaders.h"
#include "presentation/palette/ColorPaletteManager.h"

namespace Kestrune::ColorPalette::ColorPaletteBase {

void ColorPaletteBaseVariables::Describe(Engine::Fields<ColorPaletteBaseVariables>& fields) {
    fields.Add("m_ColorIDs", &ColorPaletteBaseVariables::m_ColorIDs);
    fields.Add("m_ColorsIndexes", &ColorPaletteBaseVariables::m_ColorsIndexes);
    fields.Add("m_Materials", &ColorPaletteBaseVariables::m_Materials);
    fields.Add("m_ChangeMaterialsColor", &ColorPaletteBaseVariables::m_ChangeMaterialsColor);
}

void ColorPaletteBaseVariables::Apply() const {
    SetMaterialColors(m_Materials, m_ChangeMaterialsColor, m_ColorIDs, m_ColorsIndexes);
}

Engine::Color GetTargetPaletteColorWithID(const std::string& id) {
    const ColorData* live = ColorPaletteManager::Instance()->ColorsDictionary().TryGetValue(id);
    // An id that the palette lacks gives white.
    return live ? live->m_Color : Engine::Color::White();
}

void SetMaterialColors(const MaterialList& materials, const std::vector<bool>& changeMaterialsColor,
                       const std::vector<std::string>& colorIDs, const std::vector<int>& colorsIndexes) {
    // The lists run in parallel, one entry per material. Three materials with two indexes change
    // nothing at all.
    if (materials.size() != changeMaterialsColor.size() || materials.size() != colorsIndexes.size()) return;

    for (int i = 0; i < std::ssize(materials); ++i) {
        std::vector<std::string> properties;
        if (!materials[i] || !changeMaterialsColor[i]) continue;
        if (!Shaders::TryGetColorPropertiesNames(materials[i]->GetShader(), properties)) continue;
        // `colorsIndexes[i]` chooses among this shader's colour properties, not among the
        // palette's colours: 1 sets the second property. The palette colour comes from the id at
        // `i`.
        materials[i]->SetColor(Core::CheckedAt(properties, colorsIndexes[i]),
                               GetTargetPaletteColorWithID(Core::CheckedAt(colorIDs, i)));
    }
}

}  // namespace Kestrune::ColorPalette::ColorPaletteBase
