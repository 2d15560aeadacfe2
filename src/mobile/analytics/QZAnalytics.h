#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "mobile/analytics/EventData.h"

namespace Kestrune::MobileToolkit::Analytics {
class AnalyticsPlatform;
}

/// The one door to analytics: each call goes to every backend, in the order they were registered. A backend that raises
/// an error is logged and stops neither the others nor the caller. Calls before initialization are lost.
///
/// Once initialized it logs ad views and clicks by itself, and the "critical path": the showing and closing of the
/// first three interstitials of an install. One that fails to show has neither.
namespace Kestrune::MobileToolkit::Analytics::QZAnalytics {

/// For start-up: creates the backends, gives them the player's answer and logs the session's start. Until the player
/// has answered, all of that waits for the answer.
void Initialize();
bool IsInitialized();
std::span<const std::unique_ptr<AnalyticsPlatform>> EnabledAnalytics();

void LogSessionStart();
void LogSessionFromNotification(int notificationID);

/// The phase may be empty, or hold two dimensions as "world:hard".
void LogLevelStarted(int level, const std::string& progressionPhase = {});
void LogLevelSuccess(int level, std::optional<int> score = {}, const std::string& progressionPhase = {});
void LogLevelFailed(int level, std::optional<int> score = {}, const std::string& progressionPhase = {});

void LogAdBannerShown(const std::string& placementID, const std::string& networkName);
void LogAdBannerClicked(const std::string& placementID, const std::string& networkName);
void LogAdInterstitialShown(const std::string& placementID, const std::string& networkName);
void LogAdInterstitialClicked(const std::string& placementID, const std::string& networkName);
void LogAdRewardedShown(const std::string& placementID, const std::string& networkName);
void LogAdRewardedClicked(const std::string& placementID, const std::string& networkName);
void LogCriticalPathInterShown(int interID);
void LogCriticalPathInterClosed(int interID);
void LogFloatingSpaceShown(const std::string& placementID);
void LogFloatingSpaceClicked(const std::string& placementID);

void LogEvent(const std::string& eventName, const EventData& data = {}, std::optional<float> valueToSum = {});

}  // namespace Kestrune::MobileToolkit::Analytics::QZAnalytics
