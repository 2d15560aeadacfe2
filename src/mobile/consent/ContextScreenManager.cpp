#include "mobile/consent/ContextScreenManager.h"

namespace Kestrune::MobileToolkit::GDPR {

void ContextScreenManager::Describe(Engine::Fields<ContextScreenManager>& fields) {
    fields.Add("m_ThanksForPlaying_Consent", &ContextScreenManager::m_ThanksForPlaying_Consent);
}

void ContextScreenManager::AskPermissions() {
    Engine::Instantiate(m_ThanksForPlaying_Consent);
}

}  // namespace Kestrune::MobileToolkit::GDPR
