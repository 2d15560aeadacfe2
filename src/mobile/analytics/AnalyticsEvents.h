/*
 * Names under which events reach the analytics backends. The standard methods of
 * `AnalyticsPlatform` pass them to `LogEvent` unchanged, so editing a string changes the event
 * that a backend receives.
 */
#pragma once

namespace Kestrune::MobileToolkit::Analytics::AnalyticsEvents {

inline constexpr const char* SessionStart = "session_start";
inline constexpr const char* SessionNotification = "session_notification";
inline constexpr const char* AdBannerShown = "ad_banner_show";
inline constexpr const char* AdBannerClicked = "ad_banner_click";
inline constexpr const char* AdInterstitialShown = "ad_interstitial_show";
inline constexpr const char* AdInterstitialClicked = "ad_interstitial_click";
inline constexpr const char* AdRewardedShown = "ad_rewarded_show";
inline constexpr const char* AdRewardedClicked = "ad_rewarded_click";
inline constexpr const char* FloatingSpaceShown = "ad_floatingspace_show";
inline constexpr const char* FloatingSpaceClicked = "ad_floatingspace_click";
// Sent in addition to the ordinary interstitial event: the second interstitial of an install gives
// both `ad_interstitial_show` and `ad_critical_inter_show`, the latter with index 2.
inline constexpr const char* AdCriticalInterShown = "ad_critical_inter_show";
inline constexpr const char* AdCriticalInterClosed = "ad_critical_inter_closed";
inline constexpr const char* LevelStart = "level_start";
inline constexpr const char* LevelSuccess = "level_success";
inline constexpr const char* LevelFail = "level_fail";
// Incomplete by itself: the trailing underscore leaves room for a suffix that completes the event
// name.
inline constexpr const char* GDPRAdConsentPrefix = "gdpr_adconsent_";
inline constexpr const char* GDPRAnalyticsConsentPrefix = "gdpr_analyticsconsent_";
inline constexpr const char* GDPRForgetMe = "gdpr_forgetme";
inline constexpr const char* GDPRInitialConsent = "gdpr_initialconsent";

}  // namespace Kestrune::MobileToolkit::Analytics::AnalyticsEvents
