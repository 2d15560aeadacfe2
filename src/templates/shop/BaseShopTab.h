#pragma once

#include <vector>

#include "templates/shop/BaseSkinPreview.h"
#include "templates/shop/SkinButton.h"

namespace Kestrune::Shop {

class CanvasShop;

/// One page of the shop, with the skins of one unlock method: the nth cell under "m_Content" stands for that method's
/// nth skin. Keep the tab itself outside its content, which is switched off with the page.
class BaseShopTab : public Engine::Component {
public:
    using Cells = std::vector<Engine::Ref<SkinButton>>;

    static void Describe(Engine::Fields<BaseShopTab>& fields);

    Skins::SkinUnlockMethod UnlockMethod() const { return m_UnlockMethod; }
    /// For a game's own tabs; the shop does not read these two.
    const std::vector<bool>& SkinsData() const { return m_SkinsData; }
    const std::vector<Engine::Ref<Skins::BaseSkin>>& SkinDataAssets() const { return m_SkinDataAssets; }

    /// For the shop, at its start. An override calls this one first.
    virtual void Initialize(Engine::Ref<CanvasShop> shop);
    virtual void ShowVisuals(bool show);
    /// Selects that cell alone, and previews its skin.
    virtual void SkinButtonClicked(Engine::Ref<SkinButton> clicked);

protected:
    BaseShopTab() = default;

    virtual Cells GetAllSkinButtons() const { return m_Content->GetComponentsInChildren<SkinButton>(); }
    virtual void TabButton_OnClick();

    Cells m_SkinButtons;

private:
    Skins::SkinUnlockMethod m_UnlockMethod = Skins::SkinUnlockMethod::ByDefault;
    Engine::Ref<Engine::SceneObject> m_VisualOff;
    Engine::Ref<Engine::SceneObject> m_VisualOn;
    Engine::Ref<Engine::SceneObject> m_Content;
    Engine::Ref<Engine::Button> m_TabButton;
    std::vector<Engine::Ref<Skins::BaseSkin>> m_SkinDataAssets;
    std::vector<bool> m_SkinsData;

    Engine::Ref<CanvasShop> m_CanvasShop;
    Engine::Ref<BaseSkinPreview> m_SkinPreview;
};

}  // namespace Kestrune::Shop
