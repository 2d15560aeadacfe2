/*
 * Starts the game-analytics service and translates the toolkit's calls into its ad, progression
 * and design events. The class has no fields of its own: whatever an instance logs goes to the one
 * service, so the instance that starts it and the one that logs need not know each other. The ad
 * methods share LogAd and the level methods share LogLevel, which build the arguments.
 */
#include "mobile/adapters/GameAnalyticsManager.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "foundation/core/Debug.h"
#include "mobile/adapters/GameAnalyticsRemote.h"
#include "sdk/analytics/GameAnalytics.h"
#include "sdk/analytics/GameAnalyticsHost.h"
#include "sdk/analytics/GameAnalyticsSpecialEvents.h"

namespace Kestrune::Analytics::GameAnalytics {
namespace {

namespace Service = Sdk::GameAnalytics;
using Service::AdAction;
using Service::AdKind;
using Service::ProgressionStatus;

constexpr const char* CRITICAL_PATH = "critical_inter";

// An empty network becomes "default", as happens for the floating spaces, which pass none.
void LogAd(AdAction action, AdKind kind, const std::string& placementID, const std::string& networkID = {}) {
    Service::NewAdEvent(action, kind, networkID.empty() ? "default" : networkID, placementID);
}

// Builds the event's names from the phase, split at ":", with the level last. Phase "world:boss"
// and level 7 give "world", "boss", "level_0007"; an empty phase gives "level_0007" alone. An
// absent score is passed on as absent, not as 0.
void LogLevel(ProgressionStatus status, int level, std::optional<int> score, const std::string& phase) {
    constexpr std::size_t MAX_DIMENSIONS = 2;
    std::vector<std::string> names;
    for (const auto part : std::views::split(phase, ':')) names.emplace_back(part.begin(), part.end());
    // Cut before the level is added, so that the level is kept: "a:b:c" with level 7 gives "a",
    // "b", "level_0007", and a warning.
    if (names.size() > MAX_DIMENSIONS) {
        Debug::LogWarning(
            "[GameAnalytics] Trying to send more than 2 dimensions as progression phase, only the first 2 "
            "will be processed");
        names.resize(MAX_DIMENSIONS);
    }
    // Four digits are the minimum width, so names sort by number up to 9999; level 12345 gives
    // "level_12345".
    names.push_back(fmt::format("level_{:04}", level));
    Service::NewProgressionEvent(status, names, score);
}

}  // namespace

Engine::Routine GameAnalyticsManager::Instantiate(Engine::Ref<Engine::SceneObject> platformObject) {
    platformObject->AddComponent<Sdk::GameAnalyticsHost>();
    // The result is used without a check, so the component must be on the object by now.
    platformObject->GetComponent<Sdk::GameAnalyticsSpecialEvents>()->StopAllRoutines();
    Service::Initialize();
    Service::SubscribeMediationImpressions();
    GameAnalyticsRemote::Initialize();
    co_return;
}

void GameAnalyticsManager::LogAdBannerShown(const std::string& placementID, const std::string& networkID) {
    LogAd(AdAction::Show, AdKind::Banner, placementID, networkID);
}

void GameAnalyticsManager::LogAdBannerClicked(const std::string& placementID, const std::string& networkID) {
    LogAd(AdAction::Clicked, AdKind::Banner, placementID, networkID);
}

void GameAnalyticsManager::LogAdInterstitialShown(const std::string& placementID, const std::string& networkID) {
    LogAd(AdAction::Show, AdKind::Interstitial, placementID, networkID);
}

void GameAnalyticsManager::LogAdInterstitialClicked(const std::string& placementID, const std::string& networkID) {
    LogAd(AdAction::Clicked, AdKind::Interstitial, placementID, networkID);
}

void GameAnalyticsManager::LogAdRewardedShown(const std::string& placementID, const std::string& networkID) {
    LogAd(AdAction::Show, AdKind::RewardedVideo, placementID, networkID);
}

void GameAnalyticsManager::LogAdRewardedClicked(const std::string& placementID, const std::string& networkID) {
    LogAd(AdAction::Clicked, AdKind::RewardedVideo, placementID, networkID);
}

void GameAnalyticsManager::LogFloatingSpaceShown(const std::string& placementID) {
    LogAd(AdAction::Show, AdKind::Undefined, placementID);
}

void GameAnalyticsManager::LogFloatingSpaceClicked(const std::string& placementID) {
    LogAd(AdAction::Clicked, AdKind::Undefined, placementID);
}

void GameAnalyticsManager::LogCriticalPathInterShown(int interID) {
    // Uses the same two names as the closing event, so that a start and its completion match: id 3
    // gives "critical_inter" and "3" in both.
    Service::NewProgressionEvent(ProgressionStatus::Start, {CRITICAL_PATH, std::to_string(interID)});
}

void GameAnalyticsManager::LogCriticalPathInterClosed(int interID) {
    Service::NewProgressionEvent(ProgressionStatus::Complete, {CRITICAL_PATH, std::to_string(interID)});
}

void GameAnalyticsManager::LogLevelStarted(int level, const std::string& progressionPhase) {
    LogLevel(ProgressionStatus::Start, level, {}, progressionPhase);
}

void GameAnalyticsManager::LogLevelSuccess(int level, std::optional<int> score, const std::string& progressionPhase) {
    LogLevel(ProgressionStatus::Complete, level, score, progressionPhase);
}

void GameAnalyticsManager::LogLevelFailed(int level, std::optional<int> score, const std::string& progressionPhase) {
    LogLevel(ProgressionStatus::Fail, level, score, progressionPhase);
}

void GameAnalyticsManager::SetConsent(bool consent) {
    Service::SetEnabledEventSubmission(consent);
}

void GameAnalyticsManager::LogEvent(const std::string& eventName, const MobileToolkit::Analytics::EventData&,
                                    std::optional<float>) {
    // Works on a copy, and replaces every underscore: "shop_open_first" becomes "shop:open:first".
    // The value to sum is dropped along with the data.
    std::string name = eventName;
    std::ranges::replace(name, '_', ':');
    Service::NewDesignEvent(name);
}

}  // namespace Kestrune::Analytics::GameAnalytics
