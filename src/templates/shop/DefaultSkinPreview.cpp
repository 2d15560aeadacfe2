/*
 * Shows a skin by rebuilding the preview under its place: old children go, a copy of the skin's
 * object comes in, and a locked skin is then turned into a silhouette. Requests come from the
 * shop's tabs and from the event for an equipped skin.
 */
#include "templates/shop/DefaultSkinPreview.h"

#include "engine/render/Renderer.h"
#include "foundation/core/TransformExtensions.h"
#include "templates/skins/SkinManager.h"

namespace Kestrune::Shop {

using namespace Engine;
using Skins::SkinManager;

void DefaultSkinPreview::UpdateVisual(const Skins::BaseSkin& skin) {
    Transform& place = *m_PlaceToSpawnSkinPreview;
    // At once, or this frame would be drawn with both skins.
    TransformExtensions::ClearChildren(place, true);
    Instantiate(skin.PreviewObject(), place.Position(), place.Rotation(), place);
    // This must follow the copying, since it works on the renderers found under the place.
    if (!skin.IsUnlocked()) HideVisual();
}

void DefaultSkinPreview::HideVisual() {
    for (const auto renderer : m_PlaceToSpawnSkinPreview->GetComponentsInChildren<Renderer>()) {
        // The list keeps its length, so a renderer with three materials gets the hidden one three
        // times and no part keeps its own look.
        renderer->SetSharedMaterials(std::vector(renderer->SharedMaterials().size(), m_HiddenPreviewMaterial));
    }
}

void DefaultSkinPreview::OnStart() {
    SkinManager::Instance()->OnSkinChanged.Subscribe(
        this, [this](int skinId) { UpdateVisual(*SkinManager::Instance()->GetSkin(skinId)); });
}

}  // namespace Kestrune::Shop
