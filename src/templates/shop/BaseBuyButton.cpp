/*
 * Draws the buy button from what its tab reports: whether a skin is still locked, the next price
 * and the currency held. It keeps no copy of these, so a change shows only after another call to
 * `CheckAvailableButton`.
 */
#include "templates/shop/BaseBuyButton.h"

#include "templates/shop/BaseShopCurrencyTab.h"

namespace Kestrune::Shop {

void BaseBuyButton::Describe(Engine::Fields<BaseBuyButton>& fields) {
    fields.Add("m_DefaultColor", &BaseBuyButton::m_DefaultColor);
    fields.Add("m_NoCoinsColor", &BaseBuyButton::m_NoCoinsColor);
    fields.Add("m_InteractableVisual", &BaseBuyButton::m_InteractableVisual);
    fields.Add("m_UninteractableButton", &BaseBuyButton::m_UninteractableButton);
    fields.Add("m_PriceText", &BaseBuyButton::m_PriceText);
    fields.Add("m_Button", &BaseBuyButton::m_Button);
}

void BaseBuyButton::Initialize(Engine::Ref<BaseShopCurrencyTab> tab) {
    MBaseShopCurrencyTab = tab;
    CheckAvailableButton();
}

void BaseBuyButton::CheckAvailableButton() {
    const bool available = MBaseShopCurrencyTab->HasLockedSkin();
    ChangeButtonAspect(available);
    // The price is asked for only while a skin is locked: with five skins all unlocked, a table of
    // five prices has no sixth entry, and `GetSkinPrice` would raise.
    if (available) ChangePriceAspect(MBaseShopCurrencyTab->GetSkinPrice());
}

void BaseBuyButton::ChangePriceAspect(int price) {
    // An amount equal to the price counts as enough, as it does in `BuySkin`.
    m_PriceText->SetColor(MBaseShopCurrencyTab->GetCurrencyAmount() < price ? m_NoCoinsColor : m_DefaultColor);
    m_PriceText->SetText(MBaseShopCurrencyTab->GetSpriteAssetPrefix() + std::to_string(price));
}

void BaseBuyButton::ChangeButtonAspect(bool available) {
    m_InteractableVisual->SetActive(available);
    m_UninteractableButton->SetActive(!available);
}

}  // namespace Kestrune::Shop
