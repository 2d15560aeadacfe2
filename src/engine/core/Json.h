#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFwd.h"

namespace Engine {

/// Raises `FormatError`, with the line and column, for a malformed or absurdly nested text. Comments are allowed.
Json ParseJson(std::string_view text);

/// The document as text. Bytes that are not UTF-8 are replaced instead of raising an error.
std::string FormatJson(const Json& document, bool indented = false);

}  // namespace Engine
