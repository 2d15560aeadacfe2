#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Sdk {

/// `std::monostate` is null.
using Value = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

/// Named values, in order.
using Parameters = std::vector<std::pair<std::string, Value>>;

}  // namespace Sdk
