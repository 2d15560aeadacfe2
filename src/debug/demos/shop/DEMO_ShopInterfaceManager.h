/*
 * Declares the shop demo's choice of screens for each state of the game.
 */
#pragma once

#include "templates/core/BaseInterfaceManager.h"

namespace Kestrune::Shop::Demo {

class DEMO_ShopInterfaceManager final : public Templates::Core::BaseInterfaceManager {
public:
    void Load(Templates::Core::State state) override;
};

}  // namespace Kestrune::Shop::Demo
