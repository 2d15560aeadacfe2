#include "mobile/consent/CNV_ThanksForPlaying.h"

#include "engine/ui/Text.h"
#include "mobile/consent/ConsentTexts.h"

namespace Kestrune::MobileToolkit::GDPR {

void CNV_ThanksForPlaying::Describe(Engine::Fields<CNV_ThanksForPlaying>& fields) {
    fields.Add("m_Header", &CNV_ThanksForPlaying::m_Header);
    fields.Add("m_TermOfUses", &CNV_ThanksForPlaying::m_TermOfUses);
    fields.Add("m_TermOfUsesCustomize", &CNV_ThanksForPlaying::m_TermOfUsesCustomize);
    fields.Add("m_PrivacyPolicy", &CNV_ThanksForPlaying::m_PrivacyPolicy);
    fields.Add("m_LegalAge", &CNV_ThanksForPlaying::m_LegalAge);
    fields.Add("m_Text", &CNV_ThanksForPlaying::m_Text);
    fields.Add("m_Accept", &CNV_ThanksForPlaying::m_Accept);
    fields.Add("m_AcceptShadow", &CNV_ThanksForPlaying::m_AcceptShadow);
    fields.Add("m_CustomizeExperienceCanvasTemplate", &CNV_ThanksForPlaying::m_CustomizeExperienceCanvasTemplate);
}

void CNV_ThanksForPlaying::OnCreate() {
    const ConsentTexts texts(ConsentTexts::PRIVACY_POLICY);
    texts.Fill(m_Header, "header");
    texts.Fill(m_TermOfUses, "termofuse");
    texts.Fill(m_TermOfUsesCustomize, "termofusecustomize");
    texts.Fill(m_PrivacyPolicy, "privacypolicy");
    texts.Fill(m_LegalAge, "legalage");
    texts.Fill(m_Text, "text");
    texts.Fill(m_Accept, "accept");
    texts.Fill(m_AcceptShadow, "accept");
}

void CNV_ThanksForPlaying::ShowCustomizeExperience() {
    Engine::Instantiate(m_CustomizeExperienceCanvasTemplate);
    Object().SetActive(false);
    Engine::Destroy(Object());
}

}  // namespace Kestrune::MobileToolkit::GDPR
