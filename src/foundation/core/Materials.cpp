/*
 * Looks up a copy's original by shortening the copy's name and searching the loaded assets for the
 * result.
 */
#include "foundation/core/Materials.h"

#include "engine/assets/Assets.h"

namespace Materials {

using namespace Engine;

Ref<Material> FindOriginalMaterial(Material& m, std::string_view removeName) {
    if (m.Name().find(removeName) == std::string::npos) return m;
    const std::string name = m.Name().substr(0, m.Name().size() - removeName.size());
    for (const Ref<Asset> asset : Assets::Loaded()) {
        // Assets of other kinds fail the cast and are passed over.
        if (const auto material = asset.As<Material>(); material && material->Name() == name) return material;
    }
    return {};
}

}  // namespace Materials
