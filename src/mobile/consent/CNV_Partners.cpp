#include "mobile/consent/CNV_Partners.h"

#include "engine/ui/Text.h"
#include "mobile/consent/ConsentTexts.h"

namespace Kestrune::MobileToolkit::GDPR {

void CNV_Partners::Describe(Engine::Fields<CNV_Partners>& fields) {
    fields.Add("m_Header", &CNV_Partners::m_Header);
    fields.Add("m_Close", &CNV_Partners::m_Close);
    fields.Add("m_PrivacyPolicyTexts", &CNV_Partners::m_PrivacyPolicyTexts);
}

void CNV_Partners::OnCreate() {
    const ConsentTexts texts(ConsentTexts::PRIVACY_POLICY);
    texts.Fill(m_Header, "partners");
    texts.Fill(m_Close, "close");
    for (const auto link : m_PrivacyPolicyTexts) texts.Fill(link, "privacypolicylink");
}

}  // namespace Kestrune::MobileToolkit::GDPR
