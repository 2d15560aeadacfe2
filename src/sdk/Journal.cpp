/*
 * Appends one JSON line per service call to a file of bounded size. `Record` builds the line, has
 * `DropOlderHalf` trim the file if the line would push it past `MAX_SIZE`, and then appends.
 */
#include "sdk/Journal.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace Sdk::Journal {
namespace {

Engine::Json ToJson(const Value& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return Engine::Json();
            } else {
                return Engine::Json(held);
            }
        },
        value);
}

void DropOlderHalf(const std::filesystem::path& file) {
    const std::string text = Engine::Files::Read(file).value_or("");
    // The search starts `MAX_SIZE / 2` bytes before the end and cuts after the next line break, so
    // that no partial line is kept. The `min` stops the subtraction from wrapping around on a
    // short text.
    const std::size_t lineEnd = text.find('\n', text.size() - std::min(text.size(), MAX_SIZE / 2));
    Engine::Files::Write(file, lineEnd == std::string::npos ? "" : std::string_view(text).substr(lineEnd + 1));
}

}  // namespace

std::filesystem::path File() {
    return Engine::Application::DataFolder() / "services.jsonl";
}

void Record(std::string_view service, std::string_view call, const Parameters& members, const Parameters& parameters) {
    Engine::Json entry = {{"service", service}, {"call", call}};
    for (const auto& [name, value] : members) {
        // Null members are left out, whereas null parameters are written below.
        if (!std::holds_alternative<std::monostate>(value)) entry[name] = ToJson(value);
    }
    for (const auto& [name, value] : parameters) entry["parameters"][name] = ToJson(value);
    const std::string line = Engine::FormatJson(entry) + '\n';

    const std::filesystem::path file = File();
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    // When the size cannot be read, as before the first entry, there is nothing to trim.
    if (!missing && size + line.size() > MAX_SIZE) DropOlderHalf(file);
    Engine::Files::Append(file, line);
}

// Keeps the low 16 bits of the hash as four hex digits, so 0x2a becomes "#002a".
std::string Mark(std::string_view secret) {
    // Sixteen bits tell a handful of tokens apart and are too few to find one by.
    return secret.empty() ? "" : fmt::format("#{:04x}", std::hash<std::string_view>()(secret) & 0xffff);
}

}  // namespace Sdk::Journal
