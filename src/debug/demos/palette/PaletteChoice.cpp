/*
 * Reads the palette once, at creation, to fill in the label and the swatches; after that, only the
 * toggle's event does any work here.
 */
#include "debug/demos/palette/PaletteChoice.h"

#include "debug/demos/palette/ColorPaletteCheats.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Kestrune::ColorPalette::Demo {

using namespace Engine;

void PaletteChoice::Describe(Fields<PaletteChoice>& fields) {
    fields.Add("m_Palette", &PaletteChoice::m_Palette);
    fields.Add("m_Name", &PaletteChoice::m_Name);
    fields.Add("m_Swatches", &PaletteChoice::m_Swatches);
}

void PaletteChoice::OnCreate() {
    m_Name->SetText(m_Palette->Name());
    for (const auto& [id, swatch] : m_Swatches) swatch->SetColor(m_Palette->m_SavedColors[id].m_Color);
    GetComponent<Toggle>()->OnValueChanged.Subscribe(this, [this](bool isOn) {
        // A toggle that goes off does nothing, so when the choice moves from one to another, only
        // the palette switched on is loaded.
        if (isOn) Cheats::ColorPaletteCheats::ChangeColorPalette(m_Palette);
    });
}

}  // namespace Kestrune::ColorPalette::Demo
