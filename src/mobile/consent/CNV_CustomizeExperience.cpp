#include "mobile/consent/CNV_CustomizeExperience.h"

#include "engine/ui/Text.h"
#include "mobile/consent/ConsentTexts.h"
#include "mobile/consent/GDPR.h"
#include "mobile/consent/ToggleInitFlow.h"

namespace Kestrune::MobileToolkit::GDPR {

void CNV_CustomizeExperience::Describe(Engine::Fields<CNV_CustomizeExperience>& fields) {
    fields.Add("m_Header", &CNV_CustomizeExperience::m_Header);
    fields.Add("m_Text", &CNV_CustomizeExperience::m_Text);
    fields.Add("m_PrivacyPolicy", &CNV_CustomizeExperience::m_PrivacyPolicy);
    fields.Add("m_Monetization_Header", &CNV_CustomizeExperience::m_Monetization_Header);
    fields.Add("m_Monetization_Explanation", &CNV_CustomizeExperience::m_Monetization_Explanation);
    fields.Add("m_ThirdPartyStats_Header", &CNV_CustomizeExperience::m_ThirdPartyStats_Header);
    fields.Add("m_ThirdPartyStats_Explanation", &CNV_CustomizeExperience::m_ThirdPartyStats_Explanation);
    fields.Add("m_Debug_Header", &CNV_CustomizeExperience::m_Debug_Header);
    fields.Add("m_Debug_Explanation", &CNV_CustomizeExperience::m_Debug_Explanation);
    fields.Add("m_Inter_Stats_Header", &CNV_CustomizeExperience::m_Inter_Stats_Header);
    fields.Add("m_Inter_Stats_Explanation", &CNV_CustomizeExperience::m_Inter_Stats_Explanation);
    fields.Add("m_InstallAttribution_Header", &CNV_CustomizeExperience::m_InstallAttribution_Header);
    fields.Add("m_InstallAttribution_Explanation", &CNV_CustomizeExperience::m_InstallAttribution_Explanation);
    fields.Add("m_Features_Header", &CNV_CustomizeExperience::m_Features_Header);
    fields.Add("m_Features_Explanation", &CNV_CustomizeExperience::m_Features_Explanation);
    fields.Add("m_Attribution_Header", &CNV_CustomizeExperience::m_Attribution_Header);
    fields.Add("m_Attribution_Explanation", &CNV_CustomizeExperience::m_Attribution_Explanation);
    fields.Add("m_Acquisition_Header", &CNV_CustomizeExperience::m_Acquisition_Header);
    fields.Add("m_Acquisition_Explanation", &CNV_CustomizeExperience::m_Acquisition_Explanation);
    fields.Add("m_Confirm_Text", &CNV_CustomizeExperience::m_Confirm_Text);
    fields.Add("m_ButtonAcceptAll_Text", &CNV_CustomizeExperience::m_ButtonAcceptAll_Text);
    fields.Add("m_ButtonAcceptAll_TextShadow", &CNV_CustomizeExperience::m_ButtonAcceptAll_TextShadow);
    fields.Add("m_ButtonConfirmChoices_Text", &CNV_CustomizeExperience::m_ButtonConfirmChoices_Text);
    fields.Add("m_ButtonConfirmChoices_TextShadow", &CNV_CustomizeExperience::m_ButtonConfirmChoices_TextShadow);
    fields.Add("m_ToggleAds", &CNV_CustomizeExperience::m_ToggleAds);
    fields.Add("m_ToggleAnalytics", &CNV_CustomizeExperience::m_ToggleAnalytics);
}

void CNV_CustomizeExperience::OnCreate() {
    const ConsentTexts texts(ConsentTexts::PRIVACY_POLICY);
    texts.Fill(m_Header, "customizeheader");
    texts.Fill(m_Text, "customize");
    texts.Fill(m_PrivacyPolicy, "CTAprivacypolicy");
    texts.Fill(m_Monetization_Header, "header_monetization");
    texts.Fill(m_Monetization_Explanation, "monetization_explanation");
    texts.Fill(m_ThirdPartyStats_Header, "header_other_statistics");
    texts.Fill(m_ThirdPartyStats_Explanation, "other_statistics_explanation");
    texts.Fill(m_Debug_Header, "header_debug");
    texts.Fill(m_Debug_Explanation, "debug_explanation");
    texts.Fill(m_Inter_Stats_Header, "header_intern_analysis");
    texts.Fill(m_Inter_Stats_Explanation, "intern_analysis_explanation");
    texts.Fill(m_InstallAttribution_Header, "header_installs_attribution");
    texts.Fill(m_InstallAttribution_Explanation, "installs_attribution_explanation");
    texts.Fill(m_Features_Header, "header_product_features");
    texts.Fill(m_Features_Explanation, "product_features_explanation");
    texts.Fill(m_Attribution_Header, "header_attribution");
    texts.Fill(m_Attribution_Explanation, "attribution_explanation");
    texts.Fill(m_Acquisition_Header, "header_acquisition");
    texts.Fill(m_Acquisition_Explanation, "acquisition_explanation");
    texts.Fill(m_Confirm_Text, "termofusecustomization");
    texts.Fill(m_ButtonAcceptAll_Text, "acceptall");
    texts.Fill(m_ButtonAcceptAll_TextShadow, "acceptall");
    texts.Fill(m_ButtonConfirmChoices_Text, "confirmchoice");
    texts.Fill(m_ButtonConfirmChoices_TextShadow, "confirmchoice");
}

void CNV_CustomizeExperience::SetCustomConsent() {
    GDPR::Answer(m_ToggleAds->ToggleActive(), m_ToggleAnalytics->ToggleActive());
    Engine::Destroy(Object());
}

}  // namespace Kestrune::MobileToolkit::GDPR
