#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Kestrune::Widgets {

/// Lets the back key press the button on its object, while that is usable and no canvas above it is switched off.
class AndroidBackButton : public Engine::Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    Engine::Ref<Engine::Button> m_ButtonToClick;
    std::vector<Engine::Ref<Engine::Canvas>> m_Canvases;
};

}  // namespace Kestrune::Widgets
