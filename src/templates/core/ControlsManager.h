#pragma once

#include <memory>

#include "controls/gestures/SimpleGameControls.h"
#include "foundation/core/SingletonBehaviour.h"

namespace Kestrune::Templates::Core {

/// Pumps the input hub, and gives it one-finger controls: listen to the events of `SimpleGameControls`.
class ControlsManager : public Kestrune::Core::Singletons::SingletonBehaviour<ControlsManager> {
public:
    /// Makes new controls the hub's only listener. It runs at creation.
    void InitializeControls();

private:
    void OnCreate() override { InitializeControls(); }
    void OnUpdate() override;

    std::unique_ptr<Controls::SimpleGameControls> m_GameControls;
};

}  // namespace Kestrune::Templates::Core
