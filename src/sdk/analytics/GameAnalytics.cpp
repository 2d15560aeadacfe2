/*
 * Journals game events under "gameanalytics" and holds the remote configuration read from a local
 * file. Events go through `Submit`, which drops them while submission is off; the start and
 * consent entries bypass it and are recorded regardless. `FetchRemoteConfigs` replaces `s_Remote`
 * as a whole and then raises `OnRemoteConfigsUpdated`, after which the getters answer from the new
 * values.
 */
#include "sdk/analytics/GameAnalytics.h"

#include <map>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "sdk/Journal.h"
#include "sdk/ads/Mediation.h"

namespace Sdk::GameAnalytics {

Engine::Event<> OnRemoteConfigsUpdated;

namespace {

constexpr const char* SERVICE = "gameanalytics";
constexpr const char* REMOTE_FILE = "remote-config.json";

struct RemoteConfig {
    std::map<std::string, std::string> values;
    std::string testId;
    std::string variantId;
};

bool s_Initialized = false;
bool s_Submitting = true;
RemoteConfig s_Remote;

void Submit(const char* call, const Parameters& members) {
    if (s_Submitting) Journal::Record(SERVICE, call, members);
}

// Builds a separate `RemoteConfig` and leaves `s_Remote` alone, so an error halfway through the
// text cannot leave a mixture of old and new values. Absent sections count as empty objects and an
// absent id or variant as "".
RemoteConfig ParseRemoteConfig(const std::string& text) {
    const Engine::Json document = Engine::ParseJson(text);
    const Engine::Json test = document.value("abTest", Engine::Json::object());
    const Engine::Json values = document.value("values", Engine::Json::object());
    RemoteConfig config{.testId = test.value("id", ""), .variantId = test.value("variant", "")};
    for (const auto& [key, value] : values.get_ref<const Engine::Json::object_t&>()) {
        // Values are kept as text whatever their type in the file. A string is taken as it is,
        // without quotes; a number or another type goes through `FormatJson`.
        config.values[key] = value.is_string() ? value.get<std::string>() : Engine::FormatJson(value);
    }
    return config;
}

}  // namespace

void Initialize() {
    s_Initialized = true;
    Journal::Record(SERVICE, "start");
}

bool IsInitialized() {
    return s_Initialized;
}

void SetEnabledEventSubmission(bool enabled) {
    s_Submitting = enabled;
    Journal::Record(SERVICE, "consent", {{"granted", enabled}});
}

void SubscribeMediationImpressions() {
    // The switch is checked in `Submit` at each impression, not here, so turning submission off
    // later also silences this subscription.
    Mediation::OnAnyRevenuePaid.SubscribeForever([](const Mediation::AdInfo& ad) {
        Submit("impression", {{"format", ad.format}, {"network", ad.networkName}, {"revenue", ad.revenue}});
    });
}

void NewDesignEvent(const std::string& name, std::optional<float> value) {
    Parameters members{{"name", name}};
    if (value) members.emplace_back("value", *value);
    Submit("design", members);
}

void NewAdEvent(AdAction action, AdKind kind, const std::string& sdkName, const std::string& placement) {
    // Indexed by the value of `AdKind`, so the order must match the enum: `RewardedVideo` is 3 and
    // gives "rewarded_video". A new kind needs an entry here.
    constexpr const char* KINDS[] = {"undefined", "banner", "interstitial", "rewarded_video"};
    Submit("ad", {{"action", action == AdAction::Show ? "show" : "clicked"},
                  {"type", KINDS[static_cast<int>(kind)]},
                  {"sdk", sdkName},
                  {"placement", placement}});
}

void NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names, std::optional<int> score) {
    // Indexed by the value of `ProgressionStatus`, in the order of that enum.
    constexpr const char* STATUSES[] = {"start", "complete", "fail"};
    Parameters members{{"status", STATUSES[static_cast<int>(status)]},
                       {"name", fmt::format("{}", fmt::join(names, ":"))}};
    if (score) members.emplace_back("score", *score);
    Submit("progression", members);
}

void FetchRemoteConfigs() {
    const std::filesystem::path file = Engine::Application::DataFolder() / REMOTE_FILE;
    const auto text = Engine::Files::Read(file);
    if (!text) {
        std::error_code missing;
        // A file that does not exist is an ordinary case and passes in silence; one that exists
        // but gave no text earns a warning. The error code keeps `exists` from throwing.
        if (std::filesystem::exists(file, missing)) {
            Engine::Log::Warning(fmt::format("{} cannot be read, so the defaults stay", REMOTE_FILE));
        }
        return;
    }
    try {
        // Assigned only if parsing succeeds. On an error `s_Remote` keeps what it held, and the
        // event is not raised.
        s_Remote = ParseRemoteConfig(*text);
    } catch (const std::exception& error) {
        Engine::Log::Warning(fmt::format("{} is damaged, so the defaults stay: {}", REMOTE_FILE, error.what()));
        return;
    }
    OnRemoteConfigsUpdated.Raise();
}

// Returns a copy, and nothing for an unknown key, which differs from a key whose value is the
// empty string.
std::optional<std::string> GetRemoteConfigsValueAsString(const std::string& key) {
    const auto found = s_Remote.values.find(key);
    return found == s_Remote.values.end() ? std::nullopt : std::optional(found->second);
}

const std::string& GetABTestingId() {
    return s_Remote.testId;
}

const std::string& GetABTestingVariantId() {
    return s_Remote.variantId;
}

}  // namespace Sdk::GameAnalytics
