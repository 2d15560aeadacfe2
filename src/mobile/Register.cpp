/*
 * Enters the toolkit's types in the engine's registry, one function per feature. Enums go in with
 * the names of their values, settings as assets, scene classes as components, and some methods
 * under a string name. Register is the single entry point and runs the feature functions in a
 * fixed order, with the adapters last. The functions share nothing but the registry they are
 * handed.
 */
#include "mobile/Register.h"

#include "engine/app/Registry.h"
#include "mobile/adapters/Register.h"
#include "mobile/ads/AdPlatformType.h"
#include "mobile/ads/AdSettings.h"
#include "mobile/ads/fake/EditorFakeAdsPlatform.h"
#include "mobile/analytics/AnalyticsSettings.h"
#include "mobile/consent/CNV_CustomizeExperience.h"
#include "mobile/consent/CNV_Partners.h"
#include "mobile/consent/CNV_ThanksForPlaying.h"
#include "mobile/consent/ConsentLabel.h"
#include "mobile/consent/ContextScreenManager.h"
#include "mobile/consent/GDPRLink.h"
#include "mobile/consent/GDPRPanel.h"
#include "mobile/consent/GDPRPrivacy.h"
#include "mobile/consent/ToggleInitFlow.h"
#include "mobile/consent/UserConsentHelper.h"
#include "mobile/core/BuildSettings.h"
#include "mobile/core/LoadingScene.h"
#include "mobile/core/MobileToolkitManager.h"
#include "mobile/core/MobileToolkitProfile.h"
#include "mobile/native/YOQNative.h"
#include "mobile/native/android/AndroidNative.h"
#include "mobile/native/android/Dialogs.h"
#include "mobile/native/standalone/StandaloneNative.h"

namespace Kestrune::MobileToolkit {
namespace {

void RegisterCore(Engine::Registry& registry) {
    // The names are plain strings which the compiler does not compare with the enum, so a value
    // added or renamed there has to be changed here by hand.
    registry.AddEnum<ProjectType>({"Production", "VZero"});
    registry.AddEnum<Common::MobileToolkitProfile::AskConsentBehaviour>({"Default", "ShouldAsk", "HasAsked"});
    registry.AddAsset<BuildSystem::BuildSettings>();
    registry.AddComponent<MobileToolkitManager>();
    registry.AddComponent<SplashScreen::LoadingScene>();
}

void RegisterAds(Engine::Registry& registry) {
    // Of these kinds, AdjustManager::TrackView counts only Interstitial and RewardedVideo.
    registry.AddEnum<Ads::AdType>({"Banner", "Interstitial", "RewardedVideo", "FloatingSpace"});
    registry.AddEnum<Ads::AdStatus>({"Show", "ShowError", "Hide", "Click", "LoadSuccess", "LoadError"});
    registry.AddAsset<Ads::AdSettings>();
    // The platform is entered through the AdPlatformType that Of makes for it, not as a component
    // or an asset.
    registry.Add(Ads::AdPlatformType::Of<Ads::EditorFakeAds::EditorFakeAdsPlatform>());
}

void RegisterAnalytics(Engine::Registry& registry) {
    registry.AddEnum<Analytics::RemoteVariableType>({"String", "Int", "Float", "Double", "Bool"});
    // AdjustManager::Instantiate asks for the Adjust value to decide whether its object stays.
    registry.AddEnum<Analytics::AnalyticsSettings::ForcedAttributionPlatform>({"Default", "Tenjin", "Adjust"});
    registry.AddAsset<Analytics::AnalyticsSettings>();
}

void RegisterConsent(Engine::Registry& registry) {
    using namespace GDPR;
    registry.AddComponent<ContextScreenManager>();
    registry.AddComponent<CNV_ThanksForPlaying>();
    // The string is written apart from the member pointer, so renaming the function does not
    // rename the entry.
    registry.AddMethod("ShowCustomizeExperience", &CNV_ThanksForPlaying::ShowCustomizeExperience);
    registry.AddComponent<CNV_CustomizeExperience>();
    registry.AddMethod("SetCustomConsent", &CNV_CustomizeExperience::SetCustomConsent);
    registry.AddComponent<CNV_Partners>();
    registry.AddMethod("Close", &CNV_Partners::Close);
    registry.AddComponent<ToggleInitFlow>();
    registry.AddMethod("ShowPartners", &ToggleInitFlow::ShowPartners);
    registry.AddComponent<UserConsentHelper>();
    registry.AddMethod("SetConsent", &UserConsentHelper::SetConsent);
    registry.AddComponent<ConsentLabel>();
    registry.AddComponent<GDPRLink>();
    registry.AddComponent<GDPRPanel>();
    registry.AddComponent<GDPRPrivacy>();
}

void RegisterNative(Engine::Registry& registry) {
    registry.AddComponent<Native::YOQNative>();
    registry.AddComponent<Native::Android::AndroidNative>();
    registry.AddComponent<Native::Standalone::StandaloneNative>();
    // Dialogs itself is not entered as a component here, only this function of it.
    registry.AddMethod("DialogCallback", &Native::Android::Dialogs::DialogCallback);
}

}  // namespace

void Register(Engine::Registry& registry) {
    RegisterCore(registry);
    RegisterAds(registry);
    RegisterAnalytics(registry);
    RegisterConsent(registry);
    RegisterNative(registry);
    RegisterAdapters(registry);
}

}  // namespace Kestrune::MobileToolkit
