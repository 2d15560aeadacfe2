#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Kestrune::MobileToolkit::GDPR {

/// Opens the consent flow for start-up.
class ContextScreenManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<ContextScreenManager>& fields);

    /// Opens the flow through `CO_LoadNextScene`, which has opened it by the time this returns.
    void AskPermissions();
    /// Instantiates the welcome screen.
    void DefaultFlow();

private:
    /// Opens the flow once and ends a frame later.
    Engine::Routine CO_LoadNextScene();

    Engine::Ref<Engine::SceneObject> m_ThanksForPlaying_Consent;
};

}  // namespace Kestrune::MobileToolkit::GDPR
