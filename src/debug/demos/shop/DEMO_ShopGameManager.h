#pragma once

#include "templates/core/BaseGameManager.h"

namespace Kestrune::Shop::Demo {

/// Starts in the menu. In a scene with skins, it gives a new player the shop's first and records which one is worn.
class DEMO_ShopGameManager final : public Templates::Core::BaseGameManager {
private:
    void OnCreate() override;
    void OnStart() override { InMenu(); }
};

}  // namespace Kestrune::Shop::Demo
