#include "mobile/consent/ContextScreenManager.h"

namespace Kestrune::MobileToolkit::GDPR {

void ContextScreenManager::Describe(Engine::Fields<ContextScreenManager>& fields) {
    fields.Add("m_ThanksForPlaying_Consent", &ContextScreenManager::m_ThanksForPlaying_Consent);
}

void ContextScreenManager::AskPermissions() {
    StartRoutine(CO_LoadNextScene());
}

void ContextScreenManager::DefaultFlow() {
    Engine::Instantiate(m_ThanksForPlaying_Consent);
}

Engine::Routine ContextScreenManager::CO_LoadNextScene() {
    DefaultFlow();
    co_await Engine::NextFrame();
}

}  // namespace Kestrune::MobileToolkit::GDPR
