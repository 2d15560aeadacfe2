#pragma once

#include "mobile/analytics/AttributionPlatform.h"
#include "sdk/Parameters.h"
#include "sdk/ads/Mediation.h"

namespace Kestrune::QZAdjust {

/// The attribution adapter: it reports each full-screen ad and each impression's revenue. A refusal of analytics turns
/// the service's sharing with other parties off, and a later grant does not turn it on again.
class AdjustManager : public MobileToolkit::Attribution::AttributionPlatform<AdjustManager> {
public:
    /// `eventName` is the event's token.
    static void LogEvent(const std::string& eventName, const Sdk::Parameters& callbackParameters = {},
                         const Sdk::Parameters& partnerParameters = {});

    /// Destroys the object when the settings force another attribution service.
    Engine::Routine Instantiate(Engine::Ref<Engine::SceneObject> platformObject) override;
    std::string GetName() const override { return "Adjust"; }
    void GDPRForgetUser() override;

private:
    void OnStart() override;
    void _RegisterAppForAdNetworkAttribution() override {}
    void _UpdateConversionValue(int value) override;

    static void TrackView(MobileToolkit::Ads::AdType type, const std::string& placement, const std::string& network);
    static void OnAdRevenuePaid(const Sdk::Mediation::AdInfo& adInfo);
    static void GDPRCallback();
};

}  // namespace Kestrune::QZAdjust
