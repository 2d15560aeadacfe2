#include "engine/platform/Preferences.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Engine::Preferences {

namespace {

/// After a failed write, the next waits this long at first, and twice as long after each failure in a row, up to the
/// longest wait. Seconds of real time.
constexpr double FIRST_WAIT = 1.0;
constexpr double LONGEST_WAIT = 60.0;

std::filesystem::path s_File;  ///< Empty when nothing may be written.
Json s_Values = Json::object();
Json s_Written = Json::object();  ///< What the file holds, as far as this store knows.
bool s_Changed = false;
double s_Wait = 0.0;  ///< 0 while writes succeed.
double s_NextTry = 0.0;
/// The file as it was opened, until a value is set aside and it is kept whole. A key that it holds twice is read with
/// the later value, so the earlier is found only here.
std::optional<std::string> s_Opened;

const Json& Find(std::string_view key) {
    static const Json MISSING;
    const auto found = s_Values.find(std::string(key));
    return found == s_Values.end() ? MISSING : *found;
}

void Set(std::string_view key, Json value) {
    Json& stored = s_Values[std::string(key)];
    if (stored.type() == value.type() && stored == value) return;
    stored = std::move(value);
    s_Changed = true;
}

Json ReadStore(const std::filesystem::path& file) {
    std::optional<std::string> text = Files::Read(file);
    if (!text) throw FormatError("it cannot be opened");
    Json values = ParseJson(*text);
    if (!values.is_object()) throw FormatError("it is not a JSON object");
    s_Opened = std::move(text);
    return values;
}

/// Whether no change waits to be written.
bool Write() {
    if (!s_Changed) return true;
    if (!s_File.empty() && Files::Write(s_File, FormatJson(s_Values, true) + "\n")) {
        s_Written = s_Values;
        s_Changed = false;
        s_Wait = 0.0;
        return true;
    }
    s_Wait = std::clamp(2.0 * s_Wait, FIRST_WAIT, LONGEST_WAIT);
    s_NextTry = Time::RealNow() + s_Wait;
    return false;
}

/// The keys whose values differ from those in the file, in order.
std::set<std::string> Unwritten() {
    std::set<std::string> keys;
    for (const Json* values : {&s_Values, &s_Written}) {
        for (const auto& item : values->items()) {
            const auto written = s_Written.find(item.key()), now = s_Values.find(item.key());
            if (written == s_Written.end() || now == s_Values.end() || *written != *now) keys.insert(item.key());
        }
    }
    return keys;
}

void KeepOpenedFile() {
    if (!s_Opened || s_File.empty()) return;
    if (const auto kept = Files::KeepAside(s_File, *s_Opened)) {
        Log::Warning(fmt::format("A value in {} cannot be read, so the whole file is kept as {}.", s_File.string(),
                                 kept->filename().string()));
    }
    s_Opened.reset();
}

}  // namespace

bool HasKey(std::string_view key) {
    return !Find(key).is_null();
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json& value = Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const Json& value = Find(key);
    return value.is_number_integer() ? TruncateToInt(value.get<double>()) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json& value = Find(key);
    return value.is_number() ? value.get<float>() : fallback;
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void DeleteKey(std::string_view key) {
    if (s_Values.erase(std::string(key)) > 0) s_Changed = true;
}

std::string SetAside(std::string_view key) {
    KeepOpenedFile();
    std::string aside = fmt::format("{}.unreadable", key);
    for (int number = 2; HasKey(aside); ++number) aside = fmt::format("{}.unreadable{}", key, number);
    Set(aside, Find(key));
    DeleteKey(key);
    return aside;
}

void Save() {
    // The store is always written whole, so after a failure the next save tries again with everything.
    Write();
}

void SaveWhenDue() {
    if (s_Wait == 0.0 || Time::RealNow() >= s_NextTry) Write();
}

bool SaveLast() {
    // Changes that came back to what the file holds lose nothing.
    const std::set<std::string> lost = Write() ? std::set<std::string>() : Unwritten();
    if (lost.empty()) return true;
    const std::string file = s_File.empty() ? "The preferences" : s_File.string();
    Log::Error(fmt::format("{} cannot be written, so the changes to {} are lost", file, fmt::join(lost, ", ")));
    return false;
}

void Open(const std::filesystem::path& file) {
    s_File = file;
    s_Values = s_Written = Json::object();
    s_Changed = false;
    s_Wait = 0.0;
    s_Opened.reset();
    // Only a missing file is a new player: links that cannot be followed are damage like any other.
    std::error_code ignored;
    if (std::filesystem::status(file, ignored).type() == std::filesystem::file_type::not_found) return;
    try {
        s_Values = s_Written = ReadStore(file);
    } catch (const FormatError&) {
        // The parser's own message is left out, because it quotes the file.
        const auto aside = Files::SetAside(file);
        if (!aside) s_File.clear();
        Log::Warning(fmt::format("{} cannot be read. {}", file.string(),
                                 aside ? "It is kept as " + aside->filename().string() + ", and a new one is started."
                                       : "It cannot be moved either, so nothing will be saved."));
    }
}

}  // namespace Engine::Preferences
