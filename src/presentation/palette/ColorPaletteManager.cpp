/*
 * Holds the live colour table and exchanges colours with a list of palettes. A load copies colours
 * from a palette into the live table, then repaints the manager's own materials and raises the
 * event; the editing methods go the other way and write ids, names and colours into the palettes.
 * The id ties the two together, so a palette must hold every live id before it is loaded, unless
 * it is empty.
 */
#include "presentation/palette/ColorPaletteManager.h"

#include <algorithm>

#include "engine/text/Unicode.h"
#include "foundation/core/CheckedAt.h"
#include "foundation/core/Guid.h"

namespace Kestrune::ColorPalette {

using namespace Engine;

void ColorPaletteManager::Describe(Fields<ColorPaletteManager>& fields) {
    fields.Add("m_ColorsDictionary", &ColorPaletteManager::m_ColorsDictionary);
    fields.Add("m_ColorPaletteBaseVariables", &ColorPaletteManager::m_ColorPaletteBaseVariables);
    fields.Add("m_ColorPaletteData", &ColorPaletteManager::m_ColorPaletteData);
    fields.Add("m_CurrentLoadedPalette", &ColorPaletteManager::m_CurrentLoadedPalette);
}

Ref<ColorPaletteData> ColorPaletteManager::CurrentLoadedPalette() const {
    // The default index 0 is out of range for an empty list, so that case is answered first.
    return m_ColorPaletteData.empty() ? nullptr : Core::CheckedAt(m_ColorPaletteData, m_CurrentLoadedPalette);
}

void ColorPaletteManager::LoadColorPalette(Ref<ColorPaletteData> palette) {
    if (m_ColorPaletteData.empty()) return;
    const auto found = std::ranges::find(m_ColorPaletteData, palette);
    if (found != m_ColorPaletteData.end())
        return LoadColorPalette(static_cast<int>(found - m_ColorPaletteData.begin()));
    Debug::LogWarning(
        "[Color Palette] Trying to load a ColorPaletteData that is not referenced in the ColorPaletteDataManager");
}

void ColorPaletteManager::LoadColorPalette(int index) {
    if (m_ColorPaletteData.empty()) return;
    m_CurrentLoadedPalette = index;
    if (IsPaletteDataEqualToNull(index, LOG_NULL_PALETTE_DATA_LOAD)) return;

    // A palette without colours leaves the live table as it is, yet the repaint and the event
    // still follow.
    if (const StringColorDataDictionary& saved = CurrentLoadedPalette()->m_SavedColors; saved.Count() > 0) {
        // Only the colour is taken: a live blue "Sky" whose id is a black "Night" in the palette
        // becomes a black "Sky".
        for (const auto& [id, live] : m_ColorsDictionary) m_ColorsDictionary.Set(id, {live.m_Name, saved[id].m_Color});
    }
    UpdateColors();
}

void ColorPaletteManager::UpdateColors() {
    // The manager's materials come first, so listeners to the event run after they are repainted.
    ChangeColors();
    OnColorsChanged.Raise(CurrentLoadedPalette());
}

void ColorPaletteManager::SaveColors(int index) {
    if (IsPaletteDataEqualToNull(index, LOG_NULL_PALETTE_DATA_SAVE)) return;
    for (const auto& [id, live] : m_ColorsDictionary) m_ColorPaletteData[index]->m_SavedColors.Set(id, live);
}

void ColorPaletteManager::InitializeNewData(Ref<ColorPaletteData> palette) {
    if (m_ColorsDictionary.Count() > 0) {
        // Built apart from the palette, which drops the ids that are not live: with live ids a and
        // b and a palette of b and c, a becomes white, b keeps its colour and c goes.
        StringColorDataDictionary matched;
        for (const auto& [id, live] : m_ColorsDictionary) {
            const ColorData* saved = palette->m_SavedColors.TryGetValue(id);
            matched.Add(id, {live.m_Name, saved ? saved->m_Color : Color::White()});
        }
        palette->m_SavedColors = std::move(matched);
    }
    m_ColorPaletteData.push_back(palette);
}

std::string ColorPaletteManager::AddNewColor(const std::string& name, Color color) {
    std::string id = Core::Guid::NewHyphenated();
    m_ColorsDictionary.Add(id, {name, color});
    for (const auto palette : m_ColorPaletteData) {
        // The palettes get the new id at once, since a load raises an error when a live id is
        // missing.
        if (palette) palette->m_SavedColors.Set(id, {name, color});
    }
    return id;
}

void ColorPaletteManager::RemoveColor(const std::string& id) {
    const std::string removed = id;  // `id` may be a key of one of these tables.
    m_ColorsDictionary.Remove(removed);
    for (const auto palette : m_ColorPaletteData) {
        if (palette) palette->m_SavedColors.Remove(removed);
    }
}

void ColorPaletteManager::UpdateColorName(const std::string& id, const std::string& name) {
    for (const auto palette : m_ColorPaletteData) {
        if (palette) palette->m_SavedColors.Set(id, {name, palette->m_SavedColors[id].m_Color});
    }
}

bool ColorPaletteManager::ColorNameIsValid(std::string_view colorName) const {
    // Decoding first lets letters outside ASCII count. Once there are colours, "12" is refused and
    // "12b" accepted.
    return m_ColorsDictionary.Count() == 0 || std::ranges::any_of(Unicode::Decode(colorName), Unicode::IsLetter);
}

bool ColorPaletteManager::ColorNameAlreadyContains(std::string_view colorName,
                                                   std::optional<std::string_view> exceptName) const {
    // `exceptName` lets a colour keep its own name: renaming "Sky" to "Sky" is no clash. Left out,
    // it equals no name, so the table is searched.
    return colorName != exceptName &&
           std::ranges::any_of(m_ColorsDictionary, [&](const auto& entry) { return entry.Value.m_Name == colorName; });
}

bool ColorPaletteManager::PaletteDataContainsGUIDNotFoundInColorsDictionary(
    const ColorPaletteData& palette, std::vector<std::string>& colorsNotFound) const {
    colorsNotFound.clear();
    // With no live colours nothing counts as unknown, whatever the palette holds.
    if (m_ColorsDictionary.Count() == 0) return false;
    for (const auto& [id, saved] : palette.m_SavedColors) {
        if (!m_ColorsDictionary.ContainsKey(id)) colorsNotFound.push_back(saved.m_Name);
    }
    return !colorsNotFound.empty();
}

bool ColorPaletteManager::IsPaletteDataAtIndexEqualToNull(int index) const {
    return !Core::CheckedAt(m_ColorPaletteData, index);
}

bool ColorPaletteManager::IsPaletteDataEqualToNull(int index, std::string_view message) const {
    const bool missing = IsPaletteDataAtIndexEqualToNull(index);
    if (missing) Debug::LogError(message);
    return missing;
}

}  // namespace Kestrune::ColorPalette
