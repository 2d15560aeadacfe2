#pragma once

#include "engine/ui/Button.h"
#include "templates/core/BaseGameManager.h"

namespace Kestrune::FortuneWheel {

/// Keeps the button that leads to the wheel to the menu. The scene binds its click.
class FortuneWheelMenuButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<FortuneWheelMenuButton>& fields) {
        fields.Add("m_Button", &FortuneWheelMenuButton::m_Button);
    }

    void ShowButton(Templates::Core::State state) {
        m_Button->Object().SetActive(state == Templates::Core::State::MENU);
    }

private:
    void OnCreate() override {
        Templates::Core::BaseGameManager::Instance()->OnStateChanged.Subscribe(this,
                                                                               &FortuneWheelMenuButton::ShowButton);
    }

    Engine::Ref<Engine::Button> m_Button;
};

}  // namespace Kestrune::FortuneWheel
