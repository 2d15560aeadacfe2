/*
 * Brings up the mediation service and makes the ad units that run on it. Preinitialize fills the
 * described fields from the ad settings, passes the key to the service and then waits, frame by
 * frame, for the callback that sets m_Initialized. The Create methods hand each new unit to the
 * caller, who owns it, and the banner alone takes fields of this object.
 */
#include "mobile/adapters/AppLovinMAXPlatform.h"

#include "mobile/adapters/ALMBannerAd.h"
#include "mobile/adapters/ALMInterstitialAd.h"
#include "mobile/adapters/ALMRewardedVideoAd.h"
#include "mobile/ads/AdSettings.h"
#include "mobile/ads/AdSettingsAttribute.h"

namespace Kestrune::AppLovinMAX {

using namespace MobileToolkit::Ads;

void AppLovinMAXPlatform::Describe(Engine::Fields<AppLovinMAXPlatform>& fields) {
    // `member` is `auto` because the fields differ in type: a position, a colour and texts.
    const auto add = [&fields](const char* name, auto member, const char* displayName, const char* category) {
        fields.Add(name, member).Mark(AdSettingsAttribute{displayName, category});
    };
    add("m_BannerPosition", &AppLovinMAXPlatform::m_BannerPosition, "Position", "Banner");
    add("m_BannerBGColor", &AppLovinMAXPlatform::m_BannerBGColor, "Background", "Banner");
    add("m_AppKey", &AppLovinMAXPlatform::m_AppKey, "SDK key", "General");
    add("m_AdMobAndroidAppID", &AppLovinMAXPlatform::m_AdMobAndroidAppID, "Android", "App ids");
    add("m_AdMobiOSAppID", &AppLovinMAXPlatform::m_AdMobiOSAppID, "iOS", "App ids");
    add("m_AdMobAndroidAppIDChina", &AppLovinMAXPlatform::m_AdMobAndroidAppIDChina, "Android, China", "App ids");
    add("m_AdMobiOSAppIDChina", &AppLovinMAXPlatform::m_AdMobiOSAppIDChina, "iOS, China", "App ids");
}

Engine::Routine AppLovinMAXPlatform::Preinitialize() {
    // Must come first, since the key passed on below is one of the loaded fields.
    AdSettings::LoadSettingsIntoObject(*this);
    // Subscribed before the start, or a quick answer could be missed and the loop below would
    // never end.
    Sdk::Mediation::OnInitialized.Subscribe(this, &AppLovinMAXPlatform::OnSdkInitialized);
    Sdk::Mediation::SetSdkKey(m_AppKey);
    Sdk::Mediation::Initialize();
    while (!m_Initialized) co_await Engine::NextFrame();
}

void AppLovinMAXPlatform::OnSdkInitialized(const Sdk::Mediation::Configuration& configuration) {
    m_ActiveSDKConfiguration = configuration;
    // Raised after the configuration is stored, as it releases the waiting routine.
    m_Initialized = true;
}

void AppLovinMAXPlatform::SetConsent(bool consent) {
    Sdk::Mediation::SetHasUserConsent(consent);
}

std::unique_ptr<BaseBannerAd> AppLovinMAXPlatform::CreateBanner(AdManager& manager) {
    return std::make_unique<ALMBannerAd>(manager, m_BannerPosition, m_BannerBGColor);
}

std::unique_ptr<BaseInterstitialAd> AppLovinMAXPlatform::CreateInterstitial(AdManager& manager) {
    return std::make_unique<ALMInterstitialAd>(manager);
}

std::unique_ptr<BaseRewardedAd> AppLovinMAXPlatform::CreateRewardedVideo(AdManager& manager) {
    return std::make_unique<ALMRewardedVideoAd>(manager);
}

}  // namespace Kestrune::AppLovinMAX
