#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

/// Stands in for the cloud analytics service.
namespace Sdk::Firebase {

struct Parameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

/// Dropped while collection is off.
void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {});
/// On until it is set.
void SetAnalyticsCollectionEnabled(bool enabled);

}  // namespace Sdk::Firebase
