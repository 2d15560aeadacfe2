#pragma once

#include "debug/demos/shop/DEMO_ShopBaseCanvas.h"
#include "engine/ui/Button.h"

namespace Kestrune::Shop::Demo {

/// The menu, which borrows the shop's preview to show the skin that is worn.
class DEMO_ShopCanvasMenu final : public DEMO_ShopBaseCanvas {
public:
    static void Describe(Engine::Fields<DEMO_ShopCanvasMenu>& fields);

    void Play();
    void OpenShop();

private:
    void OnCreate() override;
    Engine::Routine _Show() override;

    Engine::Ref<Engine::Button> m_ShopButton;
};

}  // namespace Kestrune::Shop::Demo
