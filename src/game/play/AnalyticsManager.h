#pragma once

/// Reports the game's level events to the toolkit's analytics.
namespace tarnwick::ZUB::Analytics::AnalyticsManager {

/// The progression phases.
inline constexpr const char* NORMAL = "normal";
inline constexpr const char* CHALLENGE = "challenge";

void LogNormalLevelStarted(int level);
void LogNormalLevelCompleted(int level);
void LogNormalLevelFailed(int level);
void LogChallengeLevelStarted(int level);
void LogChallengeLevelCompleted(int level);
void LogChallengeLevelFailed(int level);

}  // namespace tarnwick::ZUB::Analytics::AnalyticsManager
