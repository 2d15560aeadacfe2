#pragma once

#include "controls/Register.h"
#include "controls/hub/ControlManager.h"
#include "engine/scene/Component.h"
#include "foundation/Register.h"
#include "support/EngineTest.h"
#include "widgets/Register.h"

namespace Kestrune::Controls {

/// Pumps the hub, as some script of a real scene would.
class Pump : public Engine::Component {
    void OnUpdate() override { ControlManager::Instance().ManualUpdate(); }
};

class ControlsTest : public Testing::EngineTest {
protected:
    static constexpr Engine::Vec2 MIDDLE{270.f, 480.f};

    ControlsTest() : EngineTest({Foundation::Register, Widgets::Register, Register}) {}

    /// Loads the objects into the shared canvas, whose units are half a pixel here, and pumps the hub from then on.
    void LoadUI(const std::string& children) {
        LoadObjects(R"([{"template": "ui/Canvas", "children": [)" + children + "]}]");
        Spawn<Pump>();
        Step();
    }
};

}  // namespace Kestrune::Controls
