#include "mobile/consent/GDPR.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "mobile/analytics/AnalyticsEvents.h"
#include "mobile/analytics/AnalyticsPlatform.h"
#include "mobile/analytics/QZAnalytics.h"
#include "mobile/consent/GDPRCommons.h"
#include "mobile/consent/GDPRPanel.h"
#include "mobile/consent/GDPRPrivacy.h"
#include "mobile/core/MobileToolkitManager.h"
#include "mobile/core/MobileToolkitProfile.h"

namespace Kestrune::MobileToolkit::GDPR {

void GDPR::Answer(bool adConsent, bool analyticsConsent) {
    Common::MobileToolkitProfile::Instance().SetConsent(adConsent, analyticsConsent);
    if (const auto manager = MobileToolkitManager::Instance()) manager->HasRecoveredConsentParameters();
    InvokeChangeSettingsCallbacks();
    InvokeConsentCallbacks();
}

void GDPR::AddConsentCallback(Callback callback) {
    const auto functionOf = [](const Callback& held) {
        const auto* function = held.target<void (*)()>();
        return function ? *function : nullptr;
    };
    const auto function = functionOf(callback);
    if (function && std::ranges::count(s_ConsentCallbacks, function, functionOf) > 0) return;
    s_ConsentCallbacks.push_back(std::move(callback));
}

void GDPR::AskConsentIfNeeded(Callback callback) {
    if (Common::MobileToolkitProfile::Instance().ShouldAskConsent()) {
        if (callback) s_ConsentCallbacks.push_back(std::move(callback));
        GDPRPanel::InstantiatePanel(GDPRCommons::CurrentProjectType());
    } else if (callback) {
        callback();
    }
}

void GDPR::InvokeConsentCallbacks() {
    for (const Callback& callback : std::exchange(s_ConsentCallbacks, {})) Engine::Guarded({}, callback);
}

void GDPR::ChangeGDPRSettings() {
    GDPRPrivacy::InstantiatePanel(GDPRCommons::CurrentProjectType());
}

void GDPR::ForgetUser() {
    for (const auto& backend : Analytics::QZAnalytics::EnabledAnalytics()) {
        Engine::Guarded({}, [&] { backend->GDPRForgetUser(); });
    }
    for (const auto adapter : Engine::Scene::FindComponents<IGDPRForgettable>()) {
        Engine::Guarded({}, [&] { adapter->GDPRForgetUser(); });
    }
    Analytics::QZAnalytics::LogEvent(Analytics::AnalyticsEvents::GDPRForgetMe);
}

}  // namespace Kestrune::MobileToolkit::GDPR
