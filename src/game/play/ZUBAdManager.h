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

    /// Shows a rewarded video, and runs the action if it is watched to the end. A video that is not ready or not
    /// watched gives the player a message instead. A request during a video is ignored.
    static void ShowRewardedAdRoutine(std::function<void()> completedAction, std::string placement);
    /// From the request until the video's action has run or its message is up.
    static bool IsShowingVideo() { return static_cast<bool>(Instance()->m_Video); }

private:
    static Engine::Routine Co_ShowRewarded(std::function<void()> completedAction, std::string placement);

    int m_MinLevelToShowAd = 2;

    Engine::RoutineHandle m_Video;
};

}  // namespace tarnwick::ZUB::Ads
