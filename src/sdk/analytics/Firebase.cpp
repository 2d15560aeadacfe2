/*
 * Journals analytics events under "firebase" while `s_Collecting` is on. The switch itself is
 * journaled whichever way it is set, so a refusal leaves an entry too.
 */
#include "sdk/analytics/Firebase.h"

#include "sdk/Journal.h"

namespace Sdk::Firebase {
namespace {

constexpr const char* SERVICE = "firebase";

bool s_Collecting = true;

}  // namespace

void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (!s_Collecting) return;
    Parameters values;
    for (const Parameter& parameter : parameters) {
        // The visitor passes on the type the variant holds, so an integer 3 is not turned into 3.0
        // or "3" on the way.
        std::visit([&](const auto& value) { values.emplace_back(parameter.name, value); }, parameter.value);
    }
    Journal::Record(SERVICE, "event", {{"name", name}}, values);
}

void SetAnalyticsCollectionEnabled(bool enabled) {
    s_Collecting = enabled;
    Journal::Record(SERVICE, "consent", {{"granted", enabled}});
}

}  // namespace Sdk::Firebase
