/*
 * Submits a pair of answers fixed in the template, then closes the screen.
 */
#include "mobile/consent/UserConsentHelper.h"

#include "mobile/consent/GDPR.h"
#include "mobile/consent/ToggleInitFlow.h"

namespace Kestrune::MobileToolkit::GDPR {

void UserConsentHelper::Describe(Engine::Fields<UserConsentHelper>& fields) {
    fields.Add("m_AdsConsent", &UserConsentHelper::m_AdsConsent);
    fields.Add("m_AnalyticsConsent", &UserConsentHelper::m_AnalyticsConsent);
    fields.Add("m_Toggles", &UserConsentHelper::m_Toggles);
}

void UserConsentHelper::SetConsent() {
    constexpr float CLOSE_DELAY = 0.1f;
    // Sets the mark before anything else, so a second press during the closing delay submits
    // nothing.
    if (std::exchange(m_Used, true)) return;
    GDPR::Answer(m_AdsConsent, m_AnalyticsConsent);
    // Changes the display only; the answers above do not depend on the rows.
    for (const auto row : m_Toggles) row->SetToggleActive(true);
    Engine::Destroy(Object(), CLOSE_DELAY);
}

}  // namespace Kestrune::MobileToolkit::GDPR
