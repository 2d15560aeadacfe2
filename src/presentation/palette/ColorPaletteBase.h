#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"

/// The lookups that the manager and the linkers share. They need a `ColorPaletteManager` in the scene.
namespace Kestrune::ColorPalette::ColorPaletteBase {

using MaterialList = std::vector<Engine::Ref<Engine::Material>>;

/// Four parallel lists. Where slot i's flag is set, its material takes the colour of its id, on the colour property of
/// its index among those of the material's shader.
class ColorPaletteBaseVariables {
public:
    static void Describe(Engine::Fields<ColorPaletteBaseVariables>& fields);

    const std::vector<std::string>& ColorIDs() const { return m_ColorIDs; }
    const std::vector<int>& ColorsIndexes() const { return m_ColorsIndexes; }
    const std::vector<bool>& ChangeMaterialsColor() const { return m_ChangeMaterialsColor; }
    const MaterialList& Materials() const { return m_Materials; }
    void SetMaterials(MaterialList materials) { m_Materials = std::move(materials); }

    /// `SetMaterialColors` with these lists.
    void Apply() const;

private:
    std::vector<std::string> m_ColorIDs;
    std::vector<int> m_ColorsIndexes;
    MaterialList m_Materials;
    std::vector<bool> m_ChangeMaterialsColor;
};

/// The live colour of the id; white for an unknown one.
Engine::Color GetTargetPaletteColorWithID(const std::string& id);

/// Changes the materials in place, for all their users. It does nothing unless materials, flags and indexes are equally
/// many, and raises `OutOfRangeError` at a slot without an id or with an index beyond its shader's colours.
void SetMaterialColors(const MaterialList& materials, const std::vector<bool>& changeMaterialsColor,
                       const std::vector<std::string>& colorIDs, const std::vector<int>& colorsIndexes);

}  // namespace Kestrune::ColorPalette::ColorPaletteBase
