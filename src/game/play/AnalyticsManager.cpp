/*
 * Forwards the start, success and failure of a level to `QZAnalytics`, tagged with the normal or
 * the challenge phase. It keeps no state, so calling each function once per event is up to the
 * caller.
 */
#include "game/play/AnalyticsManager.h"

#include "mobile/analytics/QZAnalytics.h"

namespace tarnwick::ZUB::Analytics::AnalyticsManager {

namespace QZAnalytics = Kestrune::MobileToolkit::Analytics::QZAnalytics;

void LogNormalLevelStarted(int level) {
    QZAnalytics::LogLevelStarted(level, NORMAL);
}

void LogNormalLevelCompleted(int level) {
    // The optional middle argument is left empty here, as in the other success and failure
    // reports.
    QZAnalytics::LogLevelSuccess(level, std::nullopt, NORMAL);
}

void LogNormalLevelFailed(int level) {
    QZAnalytics::LogLevelFailed(level, std::nullopt, NORMAL);
}

void LogChallengeLevelStarted(int level) {
    QZAnalytics::LogLevelStarted(level, CHALLENGE);
}

void LogChallengeLevelCompleted(int level) {
    QZAnalytics::LogLevelSuccess(level, std::nullopt, CHALLENGE);
}

void LogChallengeLevelFailed(int level) {
    QZAnalytics::LogLevelFailed(level, std::nullopt, CHALLENGE);
}

}  // namespace tarnwick::ZUB::Analytics::AnalyticsManager
