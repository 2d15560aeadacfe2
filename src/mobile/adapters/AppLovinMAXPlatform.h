#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "mobile/ads/AdPlatform.h"
#include "sdk/ads/Mediation.h"

namespace Kestrune::AppLovinMAX {

/// The production ad platform, over the ad-mediation service. It starts the service before consent is asked.
class AppLovinMAXPlatform : public MobileToolkit::Ads::AdPlatform {
public:
    static void Describe(Engine::Fields<AppLovinMAXPlatform>& fields);

    const std::string& GetAppKey() const { return m_AppKey; }

    /// Waits for the service to start, however long that takes.
    Engine::Routine Preinitialize() override;
    void SetConsent(bool consent) override;
    std::unique_ptr<MobileToolkit::Ads::BaseBannerAd> CreateBanner(MobileToolkit::Ads::AdManager& manager) override;
    std::unique_ptr<MobileToolkit::Ads::BaseInterstitialAd> CreateInterstitial(
        MobileToolkit::Ads::AdManager& manager) override;
    std::unique_ptr<MobileToolkit::Ads::BaseRewardedAd> CreateRewardedVideo(
        MobileToolkit::Ads::AdManager& manager) override;

private:
    bool _HasPreinitialization() const override { return true; }
    void OnSdkInitialized(const Sdk::Mediation::Configuration& configuration);

    Sdk::Mediation::BannerPosition m_BannerPosition{};
    Engine::Color m_BannerBGColor;
    std::string m_AppKey;
    // These four are for packaging.
    std::string m_AdMobAndroidAppID;
    std::string m_AdMobiOSAppID;
    std::string m_AdMobAndroidAppIDChina;
    std::string m_AdMobiOSAppIDChina;

    bool m_Initialized = false;
    Sdk::Mediation::Configuration m_ActiveSDKConfiguration;
};

}  // namespace Kestrune::AppLovinMAX
