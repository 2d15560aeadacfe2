#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "sdk/Parameters.h"

/// What the stand-in services have received: services.jsonl in the data folder, one JSON object a line.
///
///     {"service":"firebase","call":"event","name":"level_start","parameters":{"index":3}}
namespace Sdk::Journal {

/// In bytes. A file that has reached it loses its older half.
inline constexpr std::size_t MAX_SIZE = 256 * 1024;

std::filesystem::path File();

/// `members` follow "service" and "call", without those that are null; "parameters" comes last unless it is empty.
void Record(std::string_view service, std::string_view call, const Parameters& members = {},
            const Parameters& parameters = {});

/// Stands for a key or token, which must never be written down: equal secrets give equal marks, an empty one none.
std::string Mark(std::string_view secret);

}  // namespace Sdk::Journal
