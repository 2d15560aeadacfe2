#pragma once

#include "templates/shop/BaseShopTab.h"

namespace Kestrune::Shop {

/// A page of skins that are won elsewhere: it equips them, and sells nothing.
class ChestRoomShopTab : public BaseShopTab {};

}  // namespace Kestrune::Shop
