/*
 * Keeps the button's usable state in step with the ad manager's reports and passes on the outcome
 * of each video. A status change is applied after a short wait, by a routine that the manager
 * runs. A click subscribes to the close event that all rewarded ads share, and the first close
 * ends that subscription, so a button hears only of the video it showed.
 */
#include "widgets/frame/RewardedAdButton.h"

#include "engine/ui/BoundCalls.h"
#include "foundation/core/Debug.h"
#include "mobile/ads/AdManager.h"
#include "mobile/ads/BaseRewardedAd.h"
#include "mobile/core/BuildSettings.h"

namespace Kestrune::Widgets {

using namespace Engine;

using namespace MobileToolkit::Ads;

namespace {

constexpr float STATUS_DELAY = 0.1f;

bool IsPlaytestBuild() {
    // Without settings the build does not count as a playtest.
    const auto settings = MobileToolkit::BuildSystem::BuildSettings::GetSettings();
    return settings && settings->IsPlaytestBuild;
}

}  // namespace

void RewardedAdEvent::Describe(Fields<RewardedAdEvent>& fields) {
    fields.Add("m_Calls", &RewardedAdEvent::m_Calls);
}

void RewardedAdEvent::Invoke(bool value, Owner sender) const {
    CallAll(m_Calls, sender, value);
    Raise(value);
}

void RewardedAdButton::Describe(Fields<RewardedAdButton>& fields) {
    fields.Inherit<Button>();
    fields.Add("OnRewardedAdStatusChanged", &RewardedAdButton::OnRewardedAdStatusChanged);
    fields.Add("OnRewardedAdCompleted", &RewardedAdButton::OnRewardedAdCompleted);
    fields.Add("m_PlacementName", &RewardedAdButton::m_PlacementName);
    fields.Add("m_IncludedInPlaytests", &RewardedAdButton::m_IncludedInPlaytests);
}

void RewardedAdButton::OnStart() {
    // The event tells only of changes, so the state at the start has to be asked for.
    SetAvailable(AdManager::IsAdReady(AdType::RewardedVideo));
    AdManager::OnAdStatusChanged.Subscribe(this, &RewardedAdButton::OnAdStatusChanged);
    OnClick.Subscribe(this, &RewardedAdButton::ShowVideo);
}

void RewardedAdButton::OnAdStatusChanged(AdType type, AdStatus status) {
    // A video that starts to show makes the button unavailable, and a loaded one makes it
    // available. Other statuses leave it as it is.
    if (type != AdType::RewardedVideo || (status != AdStatus::Show && status != AdStatus::LoadSuccess)) return;
    AdManager::StaticStartRoutine(Co_FollowStatus(this, status == AdStatus::LoadSuccess));
}

Routine RewardedAdButton::Co_FollowStatus(Ref<RewardedAdButton> button, bool available) {
    co_await Seconds(STATUS_DELAY);
    // The button may have been destroyed during the wait.
    if (button) button->SetAvailable(available);
}

void RewardedAdButton::SetAvailable(bool available) {
    SetInteractable(available);
    OnRewardedAdStatusChanged.Invoke(available, this);
}

void RewardedAdButton::ShowVideo() {
    if (m_PlacementName.empty()) return Debug::LogError("[RewardedAdButton] No placement set!", this);
    // Asked again at the click, because the button follows a status change only after the delay.
    if (!AdManager::IsAdReady(AdType::RewardedVideo)) return;

    const bool shown = AdManager::ShowAd(AdType::RewardedVideo, m_PlacementName);
    // Comes before the test of what was shown, so in a playtest the reward is reported at once,
    // whether or not a video appeared.
    if (m_IncludedInPlaytests && IsPlaytestBuild()) {
        OnVideoClosed(true);
    } else if (shown) {
        BaseRewardedAd::OnAfterClose.Subscribe(this, &RewardedAdButton::OnVideoClosed);
    }
}

void RewardedAdButton::OnVideoClosed(bool rewarded) {
    // Unsubscribes before telling the listeners. Otherwise this button would also answer when
    // another button's video closes.
    BaseRewardedAd::OnAfterClose.Unsubscribe(this);
    OnRewardedAdCompleted.Invoke(rewarded, this);
}

}  // namespace Kestrune::Widgets
