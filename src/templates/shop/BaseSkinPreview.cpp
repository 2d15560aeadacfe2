/*
 * Decides whether the equipped skin belongs to this preview, and leaves the drawing to the derived
 * class. `Show` reads the current id from the saved data and draws only when `NeedUpdateVisual`
 * agrees; otherwise the preview stays as it was.
 */
#include "templates/shop/BaseSkinPreview.h"

#include "engine/scene/Transform.h"
#include "templates/core/BaseData.h"
#include "templates/skins/SkinManager.h"

namespace Kestrune::Shop {

void BaseSkinPreview::Describe(Engine::Fields<BaseSkinPreview>& fields) {
    fields.Add("m_SkinUnlockMethod", &BaseSkinPreview::m_SkinUnlockMethod);
    fields.Add("m_Camera", &BaseSkinPreview::m_Camera);
    fields.Add("m_HiddenPreviewMaterial", &BaseSkinPreview::m_HiddenPreviewMaterial);
    fields.Add("m_PlaceToSpawnSkinPreview", &BaseSkinPreview::m_PlaceToSpawnSkinPreview);
}

void BaseSkinPreview::Show() {
    Engine::Ref<Skins::BaseSkin> skin;
    if (NeedUpdateVisual(Templates::Core::BaseData::Instance().CurrentSkinId, skin)) UpdateVisual(*skin);
}

bool BaseSkinPreview::NeedUpdateVisual(int skinId, Engine::Ref<Skins::BaseSkin>& skin) const {
    // The skin is written even when the answer is false: it is then null for an unknown id, or a
    // skin of another method. Only a true answer means that the caller may use it.
    skin = Skins::SkinManager::Instance()->GetSkin(skinId);
    return skin && skin->UnlockMethod() == m_SkinUnlockMethod;
}

}  // namespace Kestrune::Shop
