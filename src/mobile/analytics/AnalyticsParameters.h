/*
 * Keys of the parameters attached to the standard events.
 */
#pragma once

namespace Kestrune::MobileToolkit::Analytics::AnalyticsParameters {

inline constexpr const char* Placement = "placement";
inline constexpr const char* Network = "network";
inline constexpr const char* Count = "count";
// Holds a level, a notification's id or an interstitial's number, depending on the event.
inline constexpr const char* Index = "index";
inline constexpr const char* Score = "score";
inline constexpr const char* Progression = "progression";

}  // namespace Kestrune::MobileToolkit::Analytics::AnalyticsParameters
