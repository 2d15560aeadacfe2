#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "templates/skins/BaseSkin.h"

namespace Kestrune::Shop {

/// Shows the skins of one unlock method, one at a time.
class BaseSkinPreview : public Engine::Component {
public:
    static void Describe(Engine::Fields<BaseSkinPreview>& fields);

    Skins::SkinUnlockMethod SkinUnlockMethod() const { return m_SkinUnlockMethod; }

    /// Shows the equipped skin, if it is one of this preview's.
    virtual void Show();
    /// Gives the skin of that id, and whether it is one of this preview's.
    virtual bool NeedUpdateVisual(int skinId, Engine::Ref<Skins::BaseSkin>& skin) const;
    virtual void UpdateVisual(const Skins::BaseSkin& skin) = 0;
    /// Turns what is shown into a silhouette.
    virtual void HideVisual() = 0;

protected:
    Engine::Ref<Engine::Camera> m_Camera;  ///< For previews that need it.
    Engine::Ref<Engine::Material> m_HiddenPreviewMaterial;
    Engine::Ref<Engine::Transform> m_PlaceToSpawnSkinPreview;

private:
    Skins::SkinUnlockMethod m_SkinUnlockMethod = Skins::SkinUnlockMethod::ByDefault;
};

}  // namespace Kestrune::Shop
