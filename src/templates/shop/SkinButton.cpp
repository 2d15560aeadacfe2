/*
 * Shows one skin of a page and equips it when selected. A click goes to the tab, which calls
 * `SelectedButton` on its cells, so one is selected and the others are not. The cell remembers
 * whether it is unlocked and selected; `UpdateVisual` refreshes both from the skin and the saved
 * data.
 */
#include "templates/shop/SkinButton.h"

#include "mobile/analytics/QZAnalytics.h"
#include "templates/core/BaseData.h"
#include "templates/shop/BaseShopTab.h"
#include "templates/shop/ShopFeedback.h"
#include "templates/skins/SkinManager.h"

namespace Kestrune::Shop {

using namespace Engine;
using Skins::SkinManager;

void SkinButton::Describe(Fields<SkinButton>& fields) {
    fields.Add("m_LockedObject", &SkinButton::m_LockedObject);
    fields.Add("m_UnlockedObject", &SkinButton::m_UnlockedObject);
    fields.Add("m_SelectedObject", &SkinButton::m_SelectedObject);
    fields.Add("m_LockText", &SkinButton::m_LockText);
    fields.Add("m_VisualSkin", &SkinButton::m_VisualSkin);
    fields.Add("m_Button", &SkinButton::m_Button);
}

void SkinButton::Initialize(Ref<BaseShopTab> tab, int skinId) {
    m_BaseTab = tab;
    m_SkinId = skinId;
    m_Button->OnClick.Subscribe(this, &SkinButton::OnClick);
}

Ref<Skins::BaseSkin> SkinButton::GetSkin() const {
    return SkinManager::Instance()->GetSkin(m_SkinId);
}

void SkinButton::UpdateVisual() {
    const auto skin = GetSkin();
    if (skin) m_VisualSkin->SetSprite(skin->PreviewSprite());
    m_IsSelected = Templates::Core::BaseData::Instance().CurrentSkinId == m_SkinId;
    // A cell without a skin is drawn as locked and keeps the sprite it had.
    ActiveVisual(skin && skin->IsUnlocked(), m_IsSelected);
}

// Exactly one of the three state objects is on, and selection wins over the lock. A selected
// locked cell thus shows the selected object, with its sprite hidden and the lock text on. The
// selection itself is stored by the callers, not here.
void SkinButton::ActiveVisual(bool unlocked, bool selected) {
    m_IsUnlocked = unlocked;
    m_UnlockedObject->SetActive(unlocked && !selected);
    m_LockedObject->SetActive(!unlocked && !selected);
    m_SelectedObject->SetActive(selected);
    m_VisualSkin->Object().SetActive(unlocked);
    m_LockText->SetActive(!unlocked);
}

void SkinButton::Select() {
    m_IsSelected = true;
    ActiveVisual(m_IsUnlocked, true);
    // A locked cell can be selected, which lets the player preview it and the roulette hop over
    // it, but it is not equipped.
    if (!m_IsUnlocked) return;

    // The skin is equipped before the event is raised, so that listeners find the change already
    // made.
    GetSkin()->Equip();
    SkinManager::Instance()->OnSkinChanged.Raise(m_SkinId);
    MobileToolkit::Analytics::QZAnalytics::LogEvent("Skin_equipped_id_" + std::to_string(m_SkinId));
    ShopFeedback::LightImpact();
}

void SkinButton::Unselect() {
    m_IsSelected = false;
    ActiveVisual(m_IsUnlocked, false);
}

void SkinButton::SelectedButton(Ref<SkinButton> clicked) {
    if (clicked.Get() == this) {
        Select();
    } else {
        Unselect();
    }
}

void SkinButton::RandomUnlockPicked() {
    // `Select` checks this flag and not the skin, so without it the skin just won would be
    // selected but not equipped. The look is left to the selection that follows in `UnlockSkin`.
    m_IsUnlocked = true;
    GetSkin()->Unlock();
}

void SkinButton::OnClick() {
    m_BaseTab->SkinButtonClicked(this);
}

}  // namespace Kestrune::Shop
