#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "foundation/data/SerializableDictionaryV1.h"

namespace Kestrune::ColorPalette {

struct ColorData {
    static void Describe(Engine::Fields<ColorData>& fields) {
        fields.Add("m_Name", &ColorData::m_Name);
        fields.Add("m_Color", &ColorData::m_Color);
    }

    std::string m_Name;  ///< For people; code knows a colour by its id.
    Engine::Color m_Color = Engine::Color::White();
};

/// By colour id.
using StringColorDataDictionary = SerializableDictionaries::V1::SerializableDictionary<std::string, ColorData>;

/// One set of colours for the ids of a `ColorPaletteManager`.
///
///     {"type": "ColorPaletteData", "m_SavedColors": {"<id>": {"m_Name": "Sky", "m_Color": "#87ceeb"}}}
class ColorPaletteData : public Engine::Asset {
public:
    static void Describe(Engine::Fields<ColorPaletteData>& fields) {
        fields.Add("m_SavedColors", &ColorPaletteData::m_SavedColors);
        fields.Add("m_DataSaved", &ColorPaletteData::m_DataSaved);
    }

    /// Where an editing tool would write the file. The running program never changes its assets, so it does nothing.
    void SaveData() {}

    StringColorDataDictionary m_SavedColors;
    bool m_DataSaved = true;
};

}  // namespace Kestrune::ColorPalette
