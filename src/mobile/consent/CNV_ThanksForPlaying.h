#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Kestrune::MobileToolkit::GDPR {

/// The welcome screen of a first launch. A `UserConsentHelper` beside it stores the answer of its accept button.
class CNV_ThanksForPlaying : public Engine::Component {
public:
    static void Describe(Engine::Fields<CNV_ThanksForPlaying>& fields);

    /// Replaces this screen by the choices screen.
    void ShowCustomizeExperience();

private:
    void OnCreate() override;

    Engine::Ref<Engine::Text> m_Header;
    Engine::Ref<Engine::Text> m_TermOfUses;
    Engine::Ref<Engine::Text> m_TermOfUsesCustomize;
    Engine::Ref<Engine::Text> m_PrivacyPolicy;
    Engine::Ref<Engine::Text> m_LegalAge;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Text> m_Accept;
    Engine::Ref<Engine::Text> m_AcceptShadow;
    Engine::Ref<Engine::SceneObject> m_CustomizeExperienceCanvasTemplate;
};

}  // namespace Kestrune::MobileToolkit::GDPR
