#pragma once

#include <memory>
#include <optional>
#include <string>

#include "mobile/analytics/EventData.h"
#include "mobile/consent/IGDPRForgettable.h"

namespace Kestrune::MobileToolkit::Analytics {

/// An analytics backend. As they stand, the standard calls become the events of `AnalyticsEvents`, sent through
/// `LogEvent`; a backend overrides those for which its service has a form of its own.
class AnalyticsPlatform : public GDPR::IGDPRForgettable {
public:
    virtual void LogSession();
    virtual void LogSessionFromNotification(int notificationID);
    virtual void LogAdBannerShown(const std::string& placementID, const std::string& networkID);
    virtual void LogAdBannerClicked(const std::string& placementID, const std::string& networkID);
    virtual void LogAdInterstitialShown(const std::string& placementID, const std::string& networkID);
    virtual void LogAdInterstitialClicked(const std::string& placementID, const std::string& networkID);
    virtual void LogAdRewardedShown(const std::string& placementID, const std::string& networkID);
    virtual void LogAdRewardedClicked(const std::string& placementID, const std::string& networkID);
    virtual void LogCriticalPathInterShown(int interID);
    virtual void LogCriticalPathInterClosed(int interID);
    virtual void LogFloatingSpaceShown(const std::string& placementID);
    virtual void LogFloatingSpaceClicked(const std::string& placementID);
    virtual void LogLevelStarted(int level, const std::string& progressionPhase);
    virtual void LogLevelSuccess(int level, std::optional<int> score, const std::string& progressionPhase);
    virtual void LogLevelFailed(int level, std::optional<int> score, const std::string& progressionPhase);

    /// After a refusal the backend passes no event on.
    virtual void SetConsent(bool consent) = 0;
    /// A backend drops what its service has no place for.
    virtual void LogEvent(const std::string& eventName, const EventData& data, std::optional<float> valueToSum) = 0;
    void GDPRForgetUser() override {}

private:
    void Log(const char* eventName, const EventData& data = {}) { LogEvent(eventName, data, {}); }
};

/// A backend that `QZAnalytics` creates: `registry.Add(AnalyticsPlatformType::Of<MyBackend>())`.
struct AnalyticsPlatformType {
    template <class T>
    static AnalyticsPlatformType Of() {
        return {[]() -> std::unique_ptr<AnalyticsPlatform> { return std::make_unique<T>(); }};
    }

    std::unique_ptr<AnalyticsPlatform> (*create)();
};

}  // namespace Kestrune::MobileToolkit::Analytics
