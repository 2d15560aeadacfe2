#pragma once

#include <vector>

#include "engine/ui/RawImage.h"
#include "presentation/tween/Tweener.h"
#include "templates/core/BaseCanvas.h"
#include "templates/shop/BaseShopCurrencyTab.h"

namespace Kestrune::Shop {

/// The shop's screen. It finds its tabs among its active descendants and opens on the first; its sequences last as
/// long as the tweeners among them play. The scene needs a `SkinManager`, and a `SkinPreviewManager` for previews.
class CanvasShop : public Templates::Core::BaseCanvas {
public:
    static void Describe(Engine::Fields<CanvasShop>& fields);

    const std::vector<Engine::Ref<BaseShopTab>>& BaseTabs() const { return m_BaseTabs; }
    void ChangeTab(Engine::Ref<BaseShopTab> tab);

    /// Goes back to the menu.
    virtual void Close();
    /// Shakes the preview's picture. It takes an id so that it can listen to the skin manager's events.
    virtual void BumpFeedbackVisualization(int skinId);

protected:
    void OnCreate() override;
    void OnStart() override;
    Engine::Routine _Show() override;
    Engine::Routine _Hide() override;

private:
    Engine::Ref<Engine::RawImage> m_RawImage;
    Engine::Ref<Engine::Button> m_CloseButton;
    std::vector<Engine::Ref<BaseShopCurrencyTab>> m_BaseCurrencyTabs;  ///< Stored only.

    std::vector<Engine::Ref<BaseShopTab>> m_BaseTabs;
    std::vector<Engine::Ref<Tweeners::Tweener>> m_Tweeners;
};

}  // namespace Kestrune::Shop
