#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Geometry.h"

/// Stands in for the ad-mediation service. Its ads are cards of our own, from "mobile/ads". Every report arrives on the
/// main thread, at the start of a later frame than the call that caused it.
///
/// An interstitial can be closed at once. A rewarded video pays once its countdown has run, and not when closed before.
namespace Sdk::Mediation {

enum class Format { Banner, Interstitial, Rewarded };
enum class BannerPosition { BottomCenter, TopCenter };

/// Seconds of real time that a load takes.
inline constexpr double LOAD_TIME = 0.25;

struct Configuration {
    std::string countryCode;
};

struct AdInfo {
    std::string adUnitId;
    std::string format;  ///< "BANNER", "INTER" or "REWARDED".
    std::string networkName;
    std::string placement;
    double revenue = 0.0;  ///< US dollars.
};

/// The reports about one format. Failures come with their description.
struct Callbacks {
    Engine::Event<> OnLoaded;
    Engine::Event<const std::string&> OnLoadFailed;
    Engine::Event<const std::string&> OnDisplayFailed;
    Engine::Event<const AdInfo&> OnRevenuePaid;
    Engine::Event<> OnClicked;
    Engine::Event<> OnReceivedReward;
    Engine::Event<> OnHidden;
    /// A banner that was expanded has its usual size again. These cards never expand.
    Engine::Event<> OnCollapsed;
};

Callbacks& CallbacksOf(Format format);
extern Engine::Event<const Configuration&> OnInitialized;
/// Follows the `OnRevenuePaid` of every format.
extern Engine::Event<const AdInfo&> OnAnyRevenuePaid;

void SetSdkKey(std::string key);
void Initialize();
void SetHasUserConsent(bool consent);

/// For the two full-screen formats. A loaded ad is ready until it is shown.
void Load(Format format, const std::string& adUnitId);
bool IsReady(Format format, const std::string& adUnitId);
void Show(Format format, const std::string& adUnitId);

/// A banner loads by itself, trying again until it succeeds, and stays hidden until it is shown.
void CreateBanner(const std::string& adUnitId, BannerPosition position);
void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color);
void ShowBanner(const std::string& adUnitId);
void HideBanner(const std::string& adUnitId);
void DestroyBanner(const std::string& adUnitId);
/// In density-independent pixels; empty until the banner has loaded.
Engine::Rect BannerLayout(const std::string& adUnitId);

/// The troubles of a real network, on request: the next `count` loads or shows of that format fail.
void FailLoads(Format format, int count);
void FailShows(Format format, int count);
/// The loaded ads of that format stop being ready, and nobody is told.
void Expire(Format format);

/// The frame system that raises the reports that are due.
void DeliverReports();

}  // namespace Sdk::Mediation
