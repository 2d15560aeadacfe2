#pragma once

#include "engine/ui/Button.h"
#include "mobile/ads/AdType.h"

namespace Kestrune::Widgets {

/// An event that a scene can bind calls to as well: {"m_Calls": [{"target": "Shop", "method": "OnVideoClosed"}]}.
class RewardedAdEvent : public Engine::Event<bool> {
public:
    static void Describe(Engine::Fields<RewardedAdEvent>& fields);

    /// The bound calls, then the subscribers.
    void Invoke(bool value, Engine::Owner sender) const;

private:
    std::vector<Engine::BoundCall> m_Calls;
};

/// A button that shows the rewarded video of one placement, and is usable only while a video is ready.
class RewardedAdButton : public Engine::Button {
public:
    static void Describe(Engine::Fields<RewardedAdButton>& fields);

    /// With whether a video is available now.
    RewardedAdEvent OnRewardedAdStatusChanged;
    /// Once for each click that showed a video, with whether the reward was earned.
    RewardedAdEvent OnRewardedAdCompleted;

    void SetPlacementName(std::string placementName) { m_PlacementName = std::move(placementName); }

private:
    /// Static, because it runs on the ad manager and so may outlive the button.
    static Engine::Routine Co_FollowStatus(Engine::Ref<RewardedAdButton> button, bool available);

    void OnStart() override;
    void OnAdStatusChanged(MobileToolkit::Ads::AdType type, MobileToolkit::Ads::AdStatus status);
    void SetAvailable(bool available);
    void ShowVideo();
    void OnVideoClosed(bool rewarded);

    std::string m_PlacementName;
    bool m_IncludedInPlaytests = false;  ///< In a playtest build a click counts as a watched video.
};

}  // namespace Kestrune::Widgets
