#pragma once

#include "templates/shop/BaseBuyButton.h"

namespace Kestrune::Shop {

/// A buy button that follows every unlock and every change of the coin balance.
class SoftCurrencyBuyButton : public BaseBuyButton {
public:
    void Initialize(Engine::Ref<BaseShopCurrencyTab> tab) override;
};

}  // namespace Kestrune::Shop
