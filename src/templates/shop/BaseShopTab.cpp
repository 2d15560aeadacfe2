/*
 * Ties a page's cells to skins and passes selection on to them and to the preview. `Initialize`
 * must come first, as it collects the cells and finds the preview. A click on a cell comes back
 * through `SkinButtonClicked`, and a click on the tab's button goes to the shop, which calls
 * `ShowVisuals` on its tabs.
 */
#include "templates/shop/BaseShopTab.h"

#include "templates/shop/CanvasShop.h"
#include "templates/shop/SkinPreviewManager.h"

namespace Kestrune::Shop {

using namespace Engine;

void BaseShopTab::Describe(Fields<BaseShopTab>& fields) {
    fields.Add("m_UnlockMethod", &BaseShopTab::m_UnlockMethod);
    fields.Add("m_VisualOff", &BaseShopTab::m_VisualOff);
    fields.Add("m_VisualOn", &BaseShopTab::m_VisualOn);
    fields.Add("m_Content", &BaseShopTab::m_Content);
    fields.Add("m_TabButton", &BaseShopTab::m_TabButton);
    fields.Add("m_SkinsData", &BaseShopTab::m_SkinsData);
    fields.Add("m_SkinDataAssets", &BaseShopTab::m_SkinDataAssets);
}

void BaseShopTab::Initialize(Ref<CanvasShop> shop) {
    m_CanvasShop = shop;
    m_SkinButtons = GetAllSkinButtons();
    // The unlock method's numeric value is the id of its first skin, and cells count up from
    // there: a value of 200 would give 200, 201, 202. The order of the cells therefore decides
    // which skin each one sells or equips.
    int skinId = static_cast<int>(m_UnlockMethod);
    for (const auto cell : m_SkinButtons) cell->Initialize(this, skinId++);
    m_TabButton->OnClick.Subscribe(this, &BaseShopTab::TabButton_OnClick);
    if (const auto previews = SkinPreviewManager::Instance()) m_SkinPreview = previews->GetPreview(m_UnlockMethod);
}

void BaseShopTab::ShowVisuals(bool show) {
    m_VisualOn->SetActive(show);
    m_VisualOff->SetActive(!show);
    m_Content->SetActive(show);
    if (!show) return;
    if (m_SkinPreview) m_SkinPreview->Show();
    // Cells read the equipped skin again, so a locked cell that was merely selected loses its
    // selection when the page is shown anew.
    for (const auto cell : m_SkinButtons) cell->UpdateVisual();
}

void BaseShopTab::SkinButtonClicked(Ref<SkinButton> clicked) {
    for (const auto cell : m_SkinButtons) cell->SelectedButton(clicked);
    // A cell beyond the last skin has none to preview.
    if (const auto skin = clicked->GetSkin(); skin && m_SkinPreview) m_SkinPreview->UpdateVisual(*skin);
}

void BaseShopTab::TabButton_OnClick() {
    m_CanvasShop->ChangeTab(this);
}

}  // namespace Kestrune::Shop
