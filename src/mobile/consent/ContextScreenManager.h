#pragma once

#include "engine/scene/Component.h"

namespace Kestrune::MobileToolkit::GDPR {

/// Opens the consent flow for start-up.
class ContextScreenManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<ContextScreenManager>& fields);

    /// Instantiates the welcome screen.
    void AskPermissions();

private:
    Engine::Ref<Engine::SceneObject> m_ThanksForPlaying_Consent;
};

}  // namespace Kestrune::MobileToolkit::GDPR
