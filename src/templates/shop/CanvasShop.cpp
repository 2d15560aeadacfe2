/*
 * Leads the shop's screen through its stages: creation collects tabs and tweeners, start
 * initializes the tabs, and showing opens the first one. Both lists are filled once, so a tab or
 * tweener added later takes no part.
 */
#include "templates/shop/CanvasShop.h"

#include "engine/tween/TransformTweens.h"
#include "presentation/tween/TweenerExtensions.h"
#include "templates/core/BaseGameManager.h"

namespace Kestrune::Shop {

using namespace Engine;
using Tweeners::TweenerExtensions::WaitForCompletion;

namespace {

constexpr float BUMP_DURATION = 1.f;
constexpr float BUMP_STRENGTH = 0.05f;

}  // namespace

void CanvasShop::Describe(Fields<CanvasShop>& fields) {
    fields.Inherit<BaseCanvas>();
    fields.Add("m_RawImage", &CanvasShop::m_RawImage);
    fields.Add("m_CloseButton", &CanvasShop::m_CloseButton);
    fields.Add("m_BaseCurrencyTabs", &CanvasShop::m_BaseCurrencyTabs);
}

void CanvasShop::ChangeTab(Ref<BaseShopTab> tab) {
    // Hidden and shown pages go through the same loop, so a tab that is not in the list, or null,
    // leaves all pages hidden.
    for (const auto each : m_BaseTabs) each->ShowVisuals(each == tab);
}

void CanvasShop::Close() {
    Templates::Core::BaseGameManager::Instance()->InMenu();
}

void CanvasShop::BumpFeedbackVisualization(int) {
    Transform& picture = m_RawImage->GetTransform();
    // A bump that interrupts another starts from full scale again, not from wherever the last
    // shake had left the picture.
    picture.SetLocalScale(1.f);
    KillTweens(picture);
    TweenShakeScale(picture, BUMP_DURATION, BUMP_STRENGTH);
}

void CanvasShop::OnCreate() {
    BaseCanvas::OnCreate();
    m_CloseButton->OnClick.Subscribe(this, &CanvasShop::Close);
    m_BaseTabs = GetComponentsInChildren<BaseShopTab>();
    m_Tweeners = GetComponentsInChildren<Tweeners::Tweener>();
}

void CanvasShop::OnStart() {
    // Each tab is guarded separately, so that one that fails does not keep the next ones from
    // being set up.
    for (const auto tab : m_BaseTabs) Guarded(tab, [&] { tab->Initialize(this); });
}

Routine CanvasShop::_Show() {
    // The page is chosen before the wait, so that it is already in place while the opening
    // tweeners play.
    if (!m_BaseTabs.empty()) ChangeTab(m_BaseTabs.front());
    co_await WaitForCompletion(m_Tweeners);
}

Routine CanvasShop::_Hide() {
    return WaitForCompletion(m_Tweeners);
}

}  // namespace Kestrune::Shop
