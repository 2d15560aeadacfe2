/*
 * Opens its page like other tabs, then tells the player by a toast that there is more to come.
 */
#pragma once

#include "templates/shop/BaseShopTab.h"
#include "templates/shop/ShopFeedback.h"

namespace Kestrune::Shop {

class ComingSoonTab : public BaseShopTab {
public:
    static constexpr const char* COMING_SOON_MESSAGE = "Coming Soon!";

protected:
    void TabButton_OnClick() override {
        BaseShopTab::TabButton_OnClick();
        ShopFeedback::Toast(COMING_SOON_MESSAGE);
    }
};

}  // namespace Kestrune::Shop
