#include "mobile/consent/ConsentLabel.h"

#include "engine/ui/Text.h"
#include "mobile/consent/ConsentTexts.h"

namespace Kestrune::MobileToolkit::GDPR {

void ConsentLabel::Describe(Engine::Fields<ConsentLabel>& fields) {
    fields.Add("m_Section", &ConsentLabel::m_Section);
    fields.Add("m_Key", &ConsentLabel::m_Key);
}

void ConsentLabel::OnCreate() {
    ConsentTexts(m_Section).Fill(GetComponent<Engine::Text>(), m_Key);
}

}  // namespace Kestrune::MobileToolkit::GDPR
