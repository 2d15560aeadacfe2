/*
 * Starts the app-events service, or only activates the app if the service already runs, in which
 * case OnInit is not raised.
 */
#include "mobile/adapters/FacebookManager.h"

#include "engine/scene/Scene.h"
#include "mobile/core/MobileToolkitProfile.h"
#include "sdk/analytics/Facebook.h"

namespace Kestrune::Facebook {

void FacebookManager::ApplyConsent(bool consent) {
    Sdk::Facebook::SetAdvertiserIdCollectionEnabled(consent);
    Sdk::Facebook::SetAutoLogAppEventsEnabled(consent);
}

void FacebookManager::OnStart() {
    if (Sdk::Facebook::IsInitialized()) {
        Sdk::Facebook::ActivateApp();
    } else {
        Sdk::Facebook::Init(InitCallback);
    }
}

void FacebookManager::InitCallback() {
    if (!Sdk::Facebook::IsInitialized()) return;
    const auto& profile = MobileToolkit::Common::MobileToolkitProfile::Instance();
    // Collection is switched off first where consent must be asked, and a stored answer then
    // overrides that. Both precede ActivateApp and OnInit, so the held events follow the consent.
    if (profile.ShouldAskConsent()) ApplyConsent(false);
    if (profile.HasAskedConsent()) ApplyConsent(profile.AnalyticsConsent());
    if (const auto codeless = Engine::Scene::FindComponent<Sdk::Facebook::CodelessEvents>())
        codeless->SetEnabled(false);
    Sdk::Facebook::ActivateApp();
    OnInit.Raise();
}

}  // namespace Kestrune::Facebook
