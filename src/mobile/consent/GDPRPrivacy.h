#pragma once

#include "engine/scene/Component.h"
#include "mobile/core/ProjectType.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kestrune::MobileToolkit::GDPR {

/// The manage-data panel, which `GDPR::ChangeGDPRSettings` opens: a switch for each consent, and the request to be
/// forgotten.
class GDPRPrivacy : public Engine::Component {
public:
    static void Describe(Engine::Fields<GDPRPrivacy>& fields);

    static void InstantiatePanel(ProjectType type);

    void ToggleAds() { Flip(m_AdConsent); }
    void ToggleAnalytics() { Flip(m_AnalyticsConsent); }
    void UpdateButtonsStatus();
    /// Asks for a confirmation in a native dialog.
    void ShowForgetMePanel();
    /// Closes the panel. The answers are logged and stored only when a switch was touched.
    void Back();

private:
    void OnCreate() override;
    void OnStart() override;
    void Flip(bool& answer);

    Engine::Ref<Engine::SceneObject> m_ManageData_Panel;
    Engine::Ref<Engine::Button> m_AdsButton;
    Engine::Ref<Engine::Button> m_AnalyticsButton;
    Engine::Ref<Engine::Button> m_BackButton;
    Engine::Ref<Engine::Button> m_ForgetMeButton;
    Engine::Ref<Engine::SceneObject> m_AdsON;
    Engine::Ref<Engine::SceneObject> m_AdsOFF;
    Engine::Ref<Engine::SceneObject> m_AnalyticsON;
    Engine::Ref<Engine::SceneObject> m_AnalyticsOFF;
    Engine::Ref<Engine::Text> m_TXT_ADS;
    Engine::Ref<Engine::Text> m_TXT_Analytics;
    Engine::Ref<Engine::Text> m_TXT_Forget;
    Engine::Ref<Engine::Text> m_TXT_DataHeader;
    Engine::Ref<Engine::Text> m_TXT_DataHeaderLink;
    Engine::Ref<Engine::Text> m_TXT_DataBody;
    Engine::Ref<Engine::Text> m_TXT_DataBack;
    bool m_AdConsent = false;
    bool m_AnalyticsConsent = false;
    bool m_ChangedSettings = false;
};

}  // namespace Kestrune::MobileToolkit::GDPR
