/*
 * Writes attribution calls to the journal under "adjust" while tracking is on. The public
 * functions turn their arguments into named values and pass them to `Track`, which is the one
 * place that checks `s_Tracking`. `Start` sets that flag and `GdprForgetMe` clears it, so calls
 * outside that span leave no entry.
 */
#include "sdk/analytics/Adjust.h"

#include "sdk/Journal.h"

namespace Sdk::Adjust {
namespace {

bool s_Tracking = false;

void Track(const char* call, const Parameters& members = {}, const Parameters& parameters = {}) {
    if (s_Tracking) Journal::Record("adjust", call, members, parameters);
}

}  // namespace

void Host::OnApplicationPause(bool paused) {
    Track(paused ? "pause" : "resume");
}

void Start(const Config& config) {
    // Set before the call below, or `Track` would drop the start entry itself.
    s_Tracking = true;
    Track("start", {{"token", Journal::Mark(config.appToken)},
                    {"environment", config.environment == Environment::Sandbox ? "sandbox" : "production"},
                    {"quiet", config.allowSuppressLogLevel && config.logLevel == LogLevel::Suppress},
                    {"sendInBackground", config.sendInBackground}});
}

void TrackEvent(const Event& event) {
    Parameters parameters;
    // The prefixes keep the two lists apart once merged: a parameter "id" in both becomes
    // "callback.id" and "partner.id".
    for (const auto& [name, value] : event.callbackParameters) parameters.emplace_back("callback." + name, value);
    for (const auto& [name, value] : event.partnerParameters) parameters.emplace_back("partner." + name, value);
    Track("track", {{"token", Journal::Mark(event.token)}}, parameters);
}

void TrackAdRevenue(const AdRevenue& revenue) {
    Track("revenue", {{"source", revenue.source},
                      {"revenue", revenue.revenue},
                      {"currency", revenue.currency},
                      {"network", revenue.network},
                      {"unit", revenue.unit},
                      {"placement", revenue.placement}});
}

void UpdateConversionValue(int value) {
    Track("conversionValue", {{"value", value}});
}

void DisableThirdPartySharing() {
    Track("disableSharing");
}

void GdprForgetMe() {
    Track("forgetMe");
    // Cleared only after the request is recorded, since `Track` would otherwise drop it. A later
    // `Start` turns tracking on again.
    s_Tracking = false;
}

}  // namespace Sdk::Adjust
