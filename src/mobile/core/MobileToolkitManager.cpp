/*
 * Drives start-up as two routines that share the handles and flags of the manager.
 * Co_PreInitialize ends by starting Co_Initialize when there is a scene to load; without one,
 * Initialize, the consent callback and Co_PreInitialize may each try, and StartInitialization lets
 * only the first through. Co_Initialize then runs the adapters one after another before the
 * built-in services, and last moves m_LoadingProgress, which the loading bar reads, up to 1 before
 * it admits the scene.
 */
#include "mobile/core/MobileToolkitManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "mobile/ads/AdManager.h"
#include "mobile/analytics/AnalyticsSettings.h"
#include "mobile/analytics/QZAnalytics.h"
#include "mobile/analytics/RemoteSettings.h"
#include "mobile/consent/ContextScreenManager.h"
#include "mobile/consent/GDPR.h"
#include "mobile/core/BuildSettings.h"
#include "mobile/core/MobileToolkitProfile.h"
#include "mobile/native/YOQNative.h"
#include "mobile/native/android/AndroidNative.h"
#include "mobile/network/InternetChecker.h"

namespace Kestrune::MobileToolkit {

using Ads::AdManager;
using Common::MobileToolkitProfile;

void MobileToolkitManager::Describe(Engine::Fields<MobileToolkitManager>& fields) {
    fields.Add("m_AutoInitialize", &MobileToolkitManager::m_AutoInitialize);
    fields.Add("m_ShouldAskGDPR", &MobileToolkitManager::m_ShouldAskGDPR);
    fields.Add("m_EnableInternetChecks", &MobileToolkitManager::m_EnableInternetChecks);
    fields.Add("m_SceneToLoad", &MobileToolkitManager::m_SceneToLoad);
    fields.Add("m_Loadables", &MobileToolkitManager::m_Loadables);
    fields.Add("m_MinSceneLoadingTime", &MobileToolkitManager::m_MinSceneLoadingTime);
    fields.Add("m_ProjectType", &MobileToolkitManager::m_ProjectType);
    fields.Add("m_ContextManager", &MobileToolkitManager::m_ContextManager);
}

void MobileToolkitManager::OnCreate() {
    // A duplicate must leave before SetInstance and Initialize, or it would replace the running
    // manager and start the services again.
    if (IsCreated(false) && Instance().Get() != this) {
        Engine::Destroy(Object());
        return;
    }
    SetInstance(this);
    Engine::Scene::KeepAcrossLoads(Object());
    if (m_AutoInitialize) Initialize();
}

void MobileToolkitManager::Initialize() {
    // The handle marks the first half as started, even while it is still running; m_PreInitialized
    // turns true only at its end.
    if (!m_PreInitialization) m_PreInitialization = StartRoutine(Co_PreInitialize());
    // With a scene to load, Co_PreInitialize starts the second half itself when it is done.
    if (m_SceneToLoad != 0) return;
    // With no scene to load the services start beside the consent flow, and so only once the player has answered:
    // within the answer, so that what the answer itself logs reaches them.
    if (MobileToolkitProfile::Instance().HasAskedConsent()) {
        StartInitialization();
    } else {
        GDPR::GDPR::AddConsentCallback(&MobileToolkitManager::StartInitializationOnAnswer);
    }
}

void MobileToolkitManager::StartInitialization() {
    // Several paths lead here, so the handle bars a second start while the routine runs and the
    // flag bars one after it.
    if (!m_Initialized && !m_Initialization) m_Initialization = StartRoutine(Co_Initialize());
}

void MobileToolkitManager::StartInitializationOnAnswer() {
    // The callback is static and carries no object, so it looks the manager up and does nothing if
    // there is none.
    if (const auto manager = Instance()) manager->StartInitialization();
}

Engine::Routine MobileToolkitManager::Co_PreInitialize() {
    if (!m_PreInitialized) {
        const auto native = AddFeature<Native::YOQNative>("Native");
        Native::YOQNative::SetActivePlatform(native->AddComponent<Native::Android::AndroidNative>());
        if (m_EnableInternetChecks) AddFeature<InternetChecker>("InternetChecker");
        if (AdManager::HasPlatform()) {
            AddFeature<AdManager>("Ads");
            co_await AdManager::Preinitialize();
        }
        co_await Co_AskConsent();
        // An answer stored without `GDPR::Answer` calls nobody back.
        if (m_SceneToLoad == 0) StartInitialization();
        co_await Engine::EndOfFrame();
        co_await Engine::EndOfFrame();
        while (m_EnableInternetChecks && !InternetChecker::HasTestedConnection()) co_await Engine::NextFrame();
        // Set after consent and, if checks are on, the first connection test, so ReadyToInitialize
        // covers both.
        m_PreInitialized = true;
    }
    // Zero was dealt with above, and a negative number stops here.
    if (m_SceneToLoad > 0) StartInitialization();
}

Engine::Routine MobileToolkitManager::Co_AskConsent() {
    MobileToolkitProfile& profile = MobileToolkitProfile::Instance();
    if (profile.HasAskedConsent()) {
        HasRecoveredConsentParameters();
    } else {
        // The screens report back through the profile, which the loop below polls once a frame.
        m_ContextManager->AskPermissions();
        while (!profile.HasAskedConsent()) co_await Engine::NextFrame();
    }
    // Comes after the wait, so a playtest build also needs an answer on its first launch; both
    // consents are then stored as granted whatever that answer was.
    if (BuildSystem::BuildSettings::GetSettings()->IsPlaytestBuild) profile.SetConsent(true, true);
}

Engine::Routine MobileToolkitManager::Co_Initialize() {
    if (m_SceneToLoad > 0) {
        m_SceneLoadingOperation = Engine::Scene::LoadAsync(m_SceneToLoad);
        // Lets the scene load in the background while the adapters start, but keeps it from taking
        // over until Co_ActivateScene allows it.
        m_SceneLoadingOperation.SetAllowActivation(false);
    }

    // A copy, because an adapter may add another while this waits for it.
    const auto platforms = s_InstantiablePlatforms;
    // The map is sorted by kind, so Analytics creators run before Attribution ones whatever order
    // they were added in; within a kind, the order of adding holds.
    for (const auto& [kind, creators] : platforms) {
        for (const PlatformCreator create : creators) {
            // A temporary name; Co_CreatePlatform replaces it with the adapter's own.
            const auto object = Engine::SceneObject::Create("Platform", GetTransform());
            co_await create(object);
        }
    }

    AdManager::Initialize();
    Analytics::RemoteSettings::Initialize();
    Analytics::QZAnalytics::Initialize();
    if (m_EnableInternetChecks && Analytics::AnalyticsSettings::GetSettings()->SendConnectionEvents) {
        InternetChecker::SendAnalytics();
    }
    // Set before the bar fills, so waiting for Initialized does not mean waiting for the next
    // scene.
    m_Initialized = true;

    if (m_SceneToLoad > 0) {
        co_await Co_FillLoadingBar();
        co_await Co_ActivateScene();
    }
}

// The slowest of three measures decides. With a minimum of 3 seconds, 1.5 seconds elapsed gives
// 0.5; if the scene is at 1 and the loadables at 0.8, the bar shows 0.5. A minimum of zero or less
// counts as already met.
Engine::Routine MobileToolkitManager::Co_FillLoadingBar() {
    const double start = Engine::Time::Now();
    while (m_LoadingProgress < 1.f) {
        const auto elapsed = static_cast<float>(Engine::Time::Now() - start);
        m_LoadingProgress =
            std::min({m_MinSceneLoadingTime > 0.f ? elapsed / m_MinSceneLoadingTime : 1.f,
                      m_SceneLoadingOperation.Progress() / Engine::SceneLoad::READY, LoadablesProgress()});
        co_await Engine::NextFrame();
    }
}

Engine::Routine MobileToolkitManager::Co_ActivateScene() {
    constexpr float FULL_BAR_TIME = 0.5f;
    constexpr float RENEWAL_TIME = 0.1f;

    co_await Engine::Seconds(FULL_BAR_TIME);
    Analytics::RemoteSettings::Timeout();
    m_SceneLoadingOperation.SetAllowActivation(true);
    // If the scene has not come in, permission is withdrawn and granted again, one round taking
    // about 0.2 seconds, until the load is done.
    while (!m_SceneLoadingOperation.IsDone()) {
        co_await Engine::Seconds(RENEWAL_TIME);
        m_SceneLoadingOperation.SetAllowActivation(false);
        co_await Engine::Seconds(RENEWAL_TIME);
        m_SceneLoadingOperation.SetAllowActivation(true);
    }
}

float MobileToolkitManager::LoadablesProgress() const {
    // With nothing to wait for, this part counts as complete, which also avoids a division by
    // zero.
    if (m_Loadables.empty()) return 1.f;
    float sum = 0.f;
    // A plain average with equal weights: two loadables at 0.5 and 1 give 0.75, so one that stays
    // below 1 holds back the scene.
    for (const auto& loadable : m_Loadables) sum += loadable->GetLoadingProgress();
    return sum / static_cast<float>(m_Loadables.size());
}

}  // namespace Kestrune::MobileToolkit
