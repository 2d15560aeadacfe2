#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "sdk/Parameters.h"

/// Stands in for the attribution service. The journal gets marks in place of its tokens. Before `Start`, and after a
/// request to be forgotten, it tracks nothing.
namespace Sdk::Adjust {

enum class Environment { Sandbox, Production };
enum class LogLevel { Info, Suppress };

struct Config {
    std::string appToken;
    Environment environment = Environment::Production;
    bool allowSuppressLogLevel = false;
    LogLevel logLevel = LogLevel::Info;
    bool sendInBackground = true;
};

struct Event {
    std::string token;
    Parameters callbackParameters;
    Parameters partnerParameters;
};

struct AdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

/// The service's component, through which it follows the application's pauses.
class Host : public Engine::Component {
    void OnApplicationPause(bool paused) override;
};

void Start(const Config& config);
void TrackEvent(const Event& event);
void TrackAdRevenue(const AdRevenue& revenue);
void UpdateConversionValue(int value);
void DisableThirdPartySharing();
void GdprForgetMe();

}  // namespace Sdk::Adjust
