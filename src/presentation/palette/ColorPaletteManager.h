#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/SingletonBehaviour.h"
#include "presentation/palette/ColorPaletteBase.h"
#include "presentation/palette/ColorPaletteData.h"

namespace Kestrune::ColorPalette {

/// The scene's live colours by id, and the palettes that can replace them. The live table is scene data: no palette is
/// loaded at the start. An index outside the palettes raises `OutOfRangeError`.
class ColorPaletteManager : public Core::Singletons::SingletonBehaviour<ColorPaletteManager> {
public:
    static constexpr std::string_view LOG_NULL_PALETTE_DATA_LOAD =
        "You can't load data in a ColorPaletteData equal to null!";
    static constexpr std::string_view LOG_NULL_PALETTE_DATA_SAVE =
        "You can't save data in a ColorPaletteData equal to null!";

    /// With the current palette, or a false handle when none is listed.
    static inline Engine::Event<Engine::Ref<ColorPaletteData>> OnColorsChanged;

    static void Describe(Engine::Fields<ColorPaletteManager>& fields);

    const StringColorDataDictionary& ColorsDictionary() const { return m_ColorsDictionary; }
    const ColorPaletteBase::ColorPaletteBaseVariables& ColorPaletteBaseVariables() const {
        return m_ColorPaletteBaseVariables;
    }
    const std::vector<Engine::Ref<ColorPaletteData>>& Palettes() const { return m_ColorPaletteData; }
    /// The one last asked for.
    Engine::Ref<ColorPaletteData> CurrentLoadedPalette() const;

    /// Gives every live id the palette's colour, and then does `UpdateColors`. A palette that is not listed warns, and
    /// one that lacks a live id raises `KeyNotFoundError`.
    void LoadColorPalette(Engine::Ref<ColorPaletteData> palette);
    void LoadColorPalette(int index);
    /// `ChangeColors`, then `OnColorsChanged`, on which the enabled linkers repaint.
    void UpdateColors();
    /// Colours the manager's own materials.
    void ChangeColors() const { m_ColorPaletteBaseVariables.Apply(); }

    // For tools that edit palettes. These keep every listed palette holding exactly the live ids.

    /// Writes the live entries into that palette.
    void SaveColors(int index);
    /// Lists the palette, after giving it the live ids and names. An id that it lacked is white.
    void InitializeNewData(Engine::Ref<ColorPaletteData> palette);
    /// Returns the new colour's id.
    std::string AddNewColor(const std::string& name, Engine::Color color);
    void RemoveColor(const std::string& id);
    /// In the palettes only; the live table keeps its name.
    void UpdateColorName(const std::string& id, const std::string& name);

    /// A name needs a letter, unless there are no colours yet.
    bool ColorNameIsValid(std::string_view colorName) const;
    bool ColorNameAlreadyContains(std::string_view colorName, std::optional<std::string_view> exceptName = {}) const;
    /// `colorsNotFound` receives the names of the palette's entries whose ids are not live.
    bool PaletteDataContainsGUIDNotFoundInColorsDictionary(const ColorPaletteData& palette,
                                                           std::vector<std::string>& colorsNotFound) const;
    bool IsPaletteDataAtIndexEqualToNull(int index) const;
    /// The same, logging `message` as an error when it is so.
    bool IsPaletteDataEqualToNull(int index, std::string_view message) const;

private:
    StringColorDataDictionary m_ColorsDictionary;
    ColorPaletteBase::ColorPaletteBaseVariables m_ColorPaletteBaseVariables;
    std::vector<Engine::Ref<ColorPaletteData>> m_ColorPaletteData;
    int m_CurrentLoadedPalette = 0;
};

}  // namespace Kestrune::ColorPalette
