#pragma once

#include "mobile/analytics/AnalyticsPlatform.h"
#include "mobile/core/IInstantiablePlatform.h"

namespace Kestrune::Analytics::GameAnalytics {

/// The game-analytics service, in two roles and so in two instances: the adapter that starts it, and its backend.
/// Levels go as progression events, ads as ad events, and all else as a design event with ":" for "_" and no data.
class GameAnalyticsManager : public MobileToolkit::Analytics::AnalyticsPlatform,
                             public MobileToolkit::Common::IInstantiablePlatform {
public:
    Engine::Routine Instantiate(Engine::Ref<Engine::SceneObject> platformObject) override;
    std::string GetName() const override { return "GameAnalytics"; }

    void LogAdBannerShown(const std::string& placementID, const std::string& networkID) override;
    void LogAdBannerClicked(const std::string& placementID, const std::string& networkID) override;
    void LogAdInterstitialShown(const std::string& placementID, const std::string& networkID) override;
    void LogAdInterstitialClicked(const std::string& placementID, const std::string& networkID) override;
    void LogAdRewardedShown(const std::string& placementID, const std::string& networkID) override;
    void LogAdRewardedClicked(const std::string& placementID, const std::string& networkID) override;
    void LogFloatingSpaceShown(const std::string& placementID) override;
    void LogFloatingSpaceClicked(const std::string& placementID) override;
    void LogCriticalPathInterShown(int interID) override;
    void LogCriticalPathInterClosed(int interID) override;
    void LogLevelStarted(int level, const std::string& progressionPhase) override;
    void LogLevelSuccess(int level, std::optional<int> score, const std::string& progressionPhase) override;
    void LogLevelFailed(int level, std::optional<int> score, const std::string& progressionPhase) override;
    void SetConsent(bool consent) override;
    void LogEvent(const std::string& eventName, const MobileToolkit::Analytics::EventData& data,
                  std::optional<float> valueToSum) override;
};

}  // namespace Kestrune::Analytics::GameAnalytics
