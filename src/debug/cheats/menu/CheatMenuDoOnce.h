#pragma once

#include "debug/cheats/menu/CheatMenuButton.h"
#include "engine/ui/Text.h"

namespace Kestrune::Cheats {

/// A button that is spent once its cheat has run without an error.
class CheatMenuDoOnce final : public CheatMenuButton {
public:
    static constexpr const char* BUTTON_CLICKED_NAME = "Done";

private:
    void OnClickedButton() override {
        CheatMenuButton::OnClickedButton();
        m_Button->SetInteractable(false);
        m_Button->GetComponentInChildren<Engine::Text>()->SetText(BUTTON_CLICKED_NAME);
    }
};

}  // namespace Kestrune::Cheats
