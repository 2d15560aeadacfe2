/*
 * Declares the panel's state and its entry points. Agreement lives in one flag, m_Agreement; the
 * box changes it through ToggleAgreement, which goes through SetAgreement, while Accept is a
 * separate step that takes no argument. The remaining fields are references to the scene objects
 * and texts that make up the panel.
 */
#pragma once

#include "engine/scene/Component.h"
#include "mobile/core/ProjectType.h"

namespace Engine {
class Button;
class Image;
class Shadow;
class Text;
}  // namespace Engine

namespace Kestrune::MobileToolkit::GDPR {

/// The first-consent panel, which `GDPR::AskConsentIfNeeded` opens: a box to tick, and a button that then grants both
/// consents.
class GDPRPanel : public Engine::Component {
public:
    static void Describe(Engine::Fields<GDPRPanel>& fields);

    static void InstantiatePanel(ProjectType type);

    // Passes the wanted state on rather than flipping the flag here, so a toggle and a direct
    // SetAgreement call share one path.
    void ToggleAgreement() { SetAgreement(!m_Agreement); }
    void Accept();

private:
    void OnCreate() override;
    void OnStart() override;
    Engine::Routine Co_RebuildLayout();
    void SetAgreement(bool agreed);

    Engine::Ref<Engine::SceneObject> m_GDPR_Panel;
    Engine::Ref<Engine::Button> m_BTN_Agree;
    Engine::Ref<Engine::Image> m_BTN_AgreeMainImage;
    Engine::Ref<Engine::Shadow> m_BTN_AgreeShadow;
    Engine::Ref<Engine::SceneObject> m_BTN_Agree_Checkmark;
    Engine::Ref<Engine::Button> m_BTN_OK;
    Engine::Ref<Engine::Shadow> m_BTN_OKShadow;
    Engine::Ref<Engine::RectTransform> m_AgreeLayout;
    Engine::Ref<Engine::Text> m_TXT_Header;
    Engine::Ref<Engine::Text> m_TXT_Body;
    Engine::Ref<Engine::Text> m_TXT_Footer;
    Engine::Ref<Engine::Text> m_TXT_Play;
    Engine::Ref<Engine::Text> m_TXT_Agree;
    // Starts unticked, so the first toggle asks SetAgreement for true.
    bool m_Agreement = false;
};

}  // namespace Kestrune::MobileToolkit::GDPR
