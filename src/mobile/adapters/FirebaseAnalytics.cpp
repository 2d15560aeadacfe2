/*
 * Turns each entry of an event's data into a typed parameter and sends them all in one call.
 * Consent is passed straight to the service and not checked here, so LogEvent hands over its
 * events even after a refusal.
 */
#include "mobile/adapters/FirebaseAnalytics.h"

#include "sdk/analytics/Firebase.h"

namespace Kestrune::QZFirebase {
namespace {

// Widens numbers to the service's two numeric types: an int 7 goes as a 64-bit 7, a float 0.5 as a
// double 0.5. The last branch takes whatever else the variant holds.
template <class T>
Sdk::Firebase::Parameter Typed(const std::string& name, [[maybe_unused]] const T& value) {
    if constexpr (std::is_integral_v<T>) {
        return {name, static_cast<std::int64_t>(value)};
    } else if constexpr (std::is_floating_point_v<T>) {
        return {name, static_cast<double>(value)};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {name, value};
    } else {
        return {name, std::string()};
    }
}

}  // namespace

void FirebaseAnalytics::SetConsent(bool consent) {
    Sdk::Firebase::SetAnalyticsCollectionEnabled(consent);
}

void FirebaseAnalytics::LogEvent(const std::string& eventName, const MobileToolkit::Analytics::EventData& data,
                                 std::optional<float>) {
    std::vector<Sdk::Firebase::Parameter> parameters;
    for (const auto& entry : data) {
        parameters.push_back(std::visit([&](const auto& value) { return Typed(entry.first, value); }, entry.second));
    }
    Sdk::Firebase::LogEvent(eventName, parameters);
}

}  // namespace Kestrune::QZFirebase
