#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Kestrune::MobileToolkit::GDPR {

class ToggleInitFlow;

/// The choices screen: one row for ads and one for analytics. A game may instantiate its template at any time, to let
/// the player change an earlier answer.
class CNV_CustomizeExperience : public Engine::Component {
public:
    static void Describe(Engine::Fields<CNV_CustomizeExperience>& fields);

    /// Stores the two rows' choices and closes the screen.
    void SetCustomConsent();

private:
    void OnCreate() override;

    Engine::Ref<Engine::Text> m_Header;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Text> m_PrivacyPolicy;
    Engine::Ref<Engine::Text> m_Monetization_Header;
    Engine::Ref<Engine::Text> m_Monetization_Explanation;
    Engine::Ref<Engine::Text> m_ThirdPartyStats_Header;
    Engine::Ref<Engine::Text> m_ThirdPartyStats_Explanation;
    Engine::Ref<Engine::Text> m_Debug_Header;
    Engine::Ref<Engine::Text> m_Debug_Explanation;
    Engine::Ref<Engine::Text> m_Inter_Stats_Header;
    Engine::Ref<Engine::Text> m_Inter_Stats_Explanation;
    Engine::Ref<Engine::Text> m_InstallAttribution_Header;
    Engine::Ref<Engine::Text> m_InstallAttribution_Explanation;
    Engine::Ref<Engine::Text> m_Features_Header;
    Engine::Ref<Engine::Text> m_Features_Explanation;
    Engine::Ref<Engine::Text> m_Attribution_Header;
    Engine::Ref<Engine::Text> m_Attribution_Explanation;
    Engine::Ref<Engine::Text> m_Acquisition_Header;
    Engine::Ref<Engine::Text> m_Acquisition_Explanation;
    Engine::Ref<Engine::Text> m_Confirm_Text;
    Engine::Ref<Engine::Text> m_ButtonAcceptAll_Text;
    Engine::Ref<Engine::Text> m_ButtonAcceptAll_TextShadow;
    Engine::Ref<Engine::Text> m_ButtonConfirmChoices_Text;
    Engine::Ref<Engine::Text> m_ButtonConfirmChoices_TextShadow;
    Engine::Ref<ToggleInitFlow> m_ToggleAds;
    Engine::Ref<ToggleInitFlow> m_ToggleAnalytics;
};

}  // namespace Kestrune::MobileToolkit::GDPR
