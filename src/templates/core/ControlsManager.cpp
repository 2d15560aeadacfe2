/*
 * Owns the controls that the input hub sends to, and drives the hub once per update.
 */
#include "templates/core/ControlsManager.h"

#include "controls/hub/ControlManager.h"

namespace Kestrune::Templates::Core {

using Controls::ControlManager;

void ControlsManager::InitializeControls() {
    auto controls = std::make_unique<Controls::SimpleGameControls>();
    // The hub gets the new pointer before the move below frees any earlier controls.
    ControlManager::Instance().SetExclusiveControllable(controls.get());
    m_GameControls = std::move(controls);
}

void ControlsManager::OnUpdate() {
    ControlManager::Instance().ManualUpdate();
}

}  // namespace Kestrune::Templates::Core
