/*
 * Listens to the mediation's revenue event from OnStart on and logs an "ad_impression" for each
 * one. It calls the service directly, not through the FirebaseAnalytics backend.
 */
#include "mobile/adapters/FirebaseSablecrestMAX.h"

#include "sdk/analytics/Firebase.h"

namespace Kestrune::QZFirebase {

void FirebaseSablecrestMAX::OnStart() {
    Sdk::Mediation::OnAnyRevenuePaid.Subscribe(this, OnAdRevenuePaidEvent);
}

void FirebaseSablecrestMAX::OnAdRevenuePaidEvent(const Sdk::Mediation::AdInfo& adInfo) {
    // The revenue is sent as received, with no conversion, and the currency is the fixed text
    // "USD".
    Sdk::Firebase::LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                              {"ad_source", adInfo.networkName},
                                              {"ad_unit_name", adInfo.adUnitId},
                                              {"ad_format", adInfo.format},
                                              {"value", adInfo.revenue},
                                              {"currency", "USD"}});
}

}  // namespace Kestrune::QZFirebase
