#pragma once

#include <string>
#include <utility>

#include "foundation/core/StringExtensions.h"

namespace Kestrune::CSV {

/// One cell, as it stood between its separators. It reads as a number or flag by the rules of `StringExtensions`.
struct CSVEntry {
    explicit CSVEntry(std::string value) : StringValue(std::move(value)) {}

    int IntValue() const { return StringExtensions::ToInt(StringValue); }
    float FloatValue() const { return StringExtensions::ToFloat(StringValue); }
    double DoubleValue() const { return StringExtensions::ToDouble(StringValue); }
    Core::Decimal DecimalValue() const { return StringExtensions::ToDecimal(StringValue); }
    bool BoolValue() const { return StringExtensions::ToBool(StringValue); }
    const std::string& ToString() const { return StringValue; }

    std::string StringValue;
};

}  // namespace Kestrune::CSV
