#pragma once

#include "templates/core/BaseInterfaceManager.h"
#include "templates/wheel/CanvasFortuneWheel.h"

namespace Kestrune::FortuneWheel {

/// For a scene that is only about the wheel: every state shows it, and the coin counter if there is one.
class DemoInterfaceManager : public Templates::Core::BaseInterfaceManager {
public:
    static void Describe(Engine::Fields<DemoInterfaceManager>& fields) {
        fields.Inherit<BaseInterfaceManager>();
        fields.Add("m_CanvasFortuneWheel", &DemoInterfaceManager::m_CanvasFortuneWheel);
    }

    void Load(Templates::Core::State) override {
        m_CanvasFortuneWheel->Show();
        if (m_CNV_COINS) m_CNV_COINS->Show();
    }

private:
    Engine::Ref<CanvasFortuneWheel> m_CanvasFortuneWheel;
};

}  // namespace Kestrune::FortuneWheel
