#pragma once

#include <functional>
#include <string>

#include "foundation/core/ProtectedSingletonBehaviour.h"

namespace tarnwick::ZUB::Ads {

/// The game's two uses of ads. The static methods need the one in the scene.
class ZUBAdManager final : public Kestrune::Core::Singletons::ProtectedSingletonBehaviour<ZUBAdManager> {
public:
    static void Describe(Engine::Fields<ZUBAdManager>& fields);

    /// Asks for an interstitial on leaving `level`. Ends when it closes, or at once when none is shown.
    static Engine::Routine ShowInter(int level);

    /// Shows a rewarded video, and runs the action as soon as it has earned its reward, which may be before it closes:
    /// the reward is the player's even if the program ends then. A video that is not ready or not watched gives the
    /// player a message instead. A request during a video is ignored.
    static void ShowRewardedAdRoutine(std::function<void()> completedAction, std::string placement);
    /// From the request until the video has closed, its action has run or its message is up.
    static bool IsShowingVideo() { return static_cast<bool>(Instance()->m_Video); }
    /// Ends in the frame in which the video closes; at once when none is up. For what must wait until the screen is
    /// the game's again.
    static Engine::Routine WaitForVideoToClose();

private:
    static Engine::Routine Co_ShowRewarded(std::function<void()> completedAction, std::string placement);

    int m_MinLevelToShowAd = 2;

    Engine::RoutineHandle m_Video;
};

}  // namespace tarnwick::ZUB::Ads
