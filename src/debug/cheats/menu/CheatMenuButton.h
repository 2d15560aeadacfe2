#pragma once

#include "debug/cheats/menu/CheatMenuBase.h"
#include "engine/ui/Button.h"

namespace Kestrune::Cheats {

/// Calls its cheat at every click on the first button among its children.
class CheatMenuButton : public CheatMenuBase {
public:
    void Initialize(Engine::Ref<CheatMenuCanvas> menu, int index, const std::string& name) override {
        CheatMenuBase::Initialize(menu, index, name);
        m_Button = FirstButtonUnder(Object());
        m_Button->OnClick.Subscribe(this, &CheatMenuButton::OnClickedButton);
    }

protected:
    virtual void OnClickedButton() { TriggerCheat(); }

    Engine::Ref<Engine::Button> m_Button;
};

}  // namespace Kestrune::Cheats
