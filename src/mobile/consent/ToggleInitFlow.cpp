/*
 * Keeps a consent row's graphics in step with its two flags, m_Toggle for the switch and m_Shown
 * for the explanation. OnCreate sets the switch from the profile; later presses change the row
 * alone, and nothing here writes back to the profile. Other code reads the result through
 * ToggleActive.
 */
#include "mobile/consent/ToggleInitFlow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/Debug.h"
#include "mobile/consent/ConsentTexts.h"
#include "mobile/core/MobileToolkitProfile.h"

namespace Kestrune::MobileToolkit::GDPR {

void ToggleInitFlow::Describe(Engine::Fields<ToggleInitFlow>& fields) {
    fields.Add("m_ButtonArrow", &ToggleInitFlow::m_ButtonArrow);
    fields.Add("m_ArrowOn", &ToggleInitFlow::m_ArrowOn);
    fields.Add("m_ArrowOff", &ToggleInitFlow::m_ArrowOff);
    fields.Add("m_ExplanationContainer", &ToggleInitFlow::m_ExplanationContainer);
    fields.Add("m_ButtonToggle", &ToggleInitFlow::m_ButtonToggle);
    fields.Add("m_ToggleOn", &ToggleInitFlow::m_ToggleOn);
    fields.Add("m_ToggleOff", &ToggleInitFlow::m_ToggleOff);
    fields.Add("m_LegitimateInterest", &ToggleInitFlow::m_LegitimateInterest);
    fields.Add("m_DisplayPartnersText", &ToggleInitFlow::m_DisplayPartnersText);
    fields.Add("m_PartnerCanvas", &ToggleInitFlow::m_PartnerCanvas);
    fields.Add("m_Ads", &ToggleInitFlow::m_Ads);
    fields.Add("m_Analytics", &ToggleInitFlow::m_Analytics);
}

void ToggleInitFlow::OnCreate() {
    m_ButtonArrow->OnClick.Subscribe(this, &ToggleInitFlow::Arrow);
    m_ButtonToggle->OnClick.Subscribe(this, &ToggleInitFlow::Toggle);
    const ConsentTexts texts(ConsentTexts::PRIVACY_POLICY);
    texts.Fill(m_LegitimateInterest, "interest");
    texts.Fill(m_DisplayPartnersText, "partnerslist");
    SetToggleActive(StoredAnswer());
}

bool ToggleInitFlow::StoredAnswer() const {
    const auto& profile = Common::MobileToolkitProfile::Instance();
    // Ads takes precedence: a row marked as both shows the ads answer, and a row marked as neither
    // shows off. The profile's consent values count only once the player has been asked.
    if (profile.HasAskedConsent()) return m_Ads ? profile.AdsConsent() : m_Analytics && profile.AnalyticsConsent();
    DEBUG_LOG(m_Ads ? "NO CONSENT ADS" : "NO CONSENT ANALYTICS");
    return false;
}

void ToggleInitFlow::SetToggleActive(bool active) {
    m_Toggle = active;
    m_ToggleOn->SetActive(active);
    m_ToggleOff->SetActive(!active);
}

// OnCreate does not apply m_Shown, so before the first press the explanation and arrows stand as
// the template has them.
void ToggleInitFlow::Arrow() {
    m_Shown = !m_Shown;
    m_ExplanationContainer->SetActive(m_Shown);
    m_ArrowOn->SetActive(m_Shown);
    m_ArrowOff->SetActive(!m_Shown);
}

}  // namespace Kestrune::MobileToolkit::GDPR
