/*
 * Turns each standard analytics call into a named event with parameters and sends it through the
 * private `Log`, which calls the backend's own `LogEvent` with no value to sum. Two helpers build
 * the parameters shared by ad events and by level events. A backend that overrides one of these
 * methods replaces the event built here.
 */
#include "mobile/analytics/AnalyticsPlatform.h"

#include "mobile/analytics/AnalyticsEvents.h"
#include "mobile/analytics/AnalyticsParameters.h"
#include "mobile/core/MobileToolkitProfile.h"

namespace Kestrune::MobileToolkit::Analytics {
namespace {

namespace Keys = AnalyticsParameters;
using Common::MobileToolkitProfile;

// Keeps a fixed order of placement, count, network. For example, ("menu", "net", 4) gives
// placement "menu", count 4, network "net"; without a count the middle entry is absent rather than
// zero.
EventData AdData(const std::string& placementID, const std::string& networkID, std::optional<int> count = {}) {
    EventData data{{Keys::Placement, placementID}};
    if (count) data.emplace_back(Keys::Count, *count);
    data.emplace_back(Keys::Network, networkID);
    return data;
}

// Level 5 with score 0 and an empty phase gives index 5 and score 0, with no progression entry.
EventData LevelData(int level, std::optional<int> score, const std::string& progressionPhase) {
    EventData data{{Keys::Index, level}};
    // Tests whether a score was given, not its value, so a score of zero is still sent.
    if (score) data.emplace_back(Keys::Score, *score);
    if (!progressionPhase.empty()) data.emplace_back(Keys::Progression, progressionPhase);
    return data;
}

}  // namespace

void AnalyticsPlatform::LogSession() {
    Log(AnalyticsEvents::SessionStart);
}

void AnalyticsPlatform::LogSessionFromNotification(int notificationID) {
    Log(AnalyticsEvents::SessionNotification, {{Keys::Index, notificationID}});
}

void AnalyticsPlatform::LogAdBannerShown(const std::string& placementID, const std::string& networkID) {
    Log(AnalyticsEvents::AdBannerShown, AdData(placementID, networkID));
}

void AnalyticsPlatform::LogAdBannerClicked(const std::string& placementID, const std::string& networkID) {
    Log(AnalyticsEvents::AdBannerClicked, AdData(placementID, networkID));
}

// The count is read from the profile at the time of the call, so it is the install's running total
// and not a property of this ad.
void AnalyticsPlatform::LogAdInterstitialShown(const std::string& placementID, const std::string& networkID) {
    Log(AnalyticsEvents::AdInterstitialShown,
        AdData(placementID, networkID, MobileToolkitProfile::Instance().AdsInterSeenCount()));
}

// Clicks carry no count, unlike the matching shown event.
void AnalyticsPlatform::LogAdInterstitialClicked(const std::string& placementID, const std::string& networkID) {
    Log(AnalyticsEvents::AdInterstitialClicked, AdData(placementID, networkID));
}

void AnalyticsPlatform::LogAdRewardedShown(const std::string& placementID, const std::string& networkID) {
    Log(AnalyticsEvents::AdRewardedShown,
        AdData(placementID, networkID, MobileToolkitProfile::Instance().AdsRewardedSeenCount()));
}

void AnalyticsPlatform::LogAdRewardedClicked(const std::string& placementID, const std::string& networkID) {
    Log(AnalyticsEvents::AdRewardedClicked, AdData(placementID, networkID));
}

void AnalyticsPlatform::LogCriticalPathInterShown(int interID) {
    Log(AnalyticsEvents::AdCriticalInterShown, {{Keys::Index, interID}});
}

void AnalyticsPlatform::LogCriticalPathInterClosed(int interID) {
    Log(AnalyticsEvents::AdCriticalInterClosed, {{Keys::Index, interID}});
}

// Floating spaces have no network, so the placement is sent alone instead of through `AdData`.
void AnalyticsPlatform::LogFloatingSpaceShown(const std::string& placementID) {
    Log(AnalyticsEvents::FloatingSpaceShown, {{Keys::Placement, placementID}});
}

void AnalyticsPlatform::LogFloatingSpaceClicked(const std::string& placementID) {
    Log(AnalyticsEvents::FloatingSpaceClicked, {{Keys::Placement, placementID}});
}

// A level that is only starting has no score, so that parameter is always left out.
void AnalyticsPlatform::LogLevelStarted(int level, const std::string& progressionPhase) {
    Log(AnalyticsEvents::LevelStart, LevelData(level, {}, progressionPhase));
}

void AnalyticsPlatform::LogLevelSuccess(int level, std::optional<int> score, const std::string& progressionPhase) {
    Log(AnalyticsEvents::LevelSuccess, LevelData(level, score, progressionPhase));
}

void AnalyticsPlatform::LogLevelFailed(int level, std::optional<int> score, const std::string& progressionPhase) {
    Log(AnalyticsEvents::LevelFail, LevelData(level, score, progressionPhase));
}

}  // namespace Kestrune::MobileToolkit::Analytics
