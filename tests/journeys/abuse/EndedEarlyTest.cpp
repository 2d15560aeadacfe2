#include <cstdlib>
#include <functional>
#include <string_view>

#include "journeys/screens/ScreensTest.h"

namespace {

using namespace tarnwick::ZUB;
using Data::PlayerData;
using testing::ElementsAreArray;
using Testing::IsAdOnScreen;

/// A game that ends at the worst moment for what the player has just earned, as a kill would end it: nothing of what
/// the program still had to do is done. The next start, on the same folder, must find what was earned.
class EndedEarly : public Testing::ScreensTest {
protected:
    /// Enters the game with `save` in an earlier launch, lets `reach` play to the moment, and ends that launch a frame
    /// later. Then starts the game on what it left.
    void EndAndStartAgain(const PlayerData& save, const std::function<void()>& reach) {
        RunEarlierLaunch([&] {
            EnterGame(save);
            reach();
            Step();
            std::fflush(nullptr);
            std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        });
        Launch();
    }
};

struct Gift {
    const char* won;
    PlayerData save;
    std::vector<std::string> toTheLevel;
    std::vector<std::string> unlocked;
    const char* equipped;
};

class EndedAfterAWin : public EndedEarly, public testing::WithParamInterface<Gift> {};

TEST_P(EndedAfterAWin, KeepsItsGift) {
    const Gift& gift = GetParam();
    EndAndStartAgain(gift.save, [&] {
        for (const std::string& button : gift.toTheLevel) Push(button);
        ASSERT_TRUE(PlayToVerdict(false));
    });
    EXPECT_THAT(Player().UnlockedPalettes, ElementsAreArray(gift.unlocked));
    EXPECT_EQ(Player().EquippedPalette, gift.equipped);
    EXPECT_EQ(Player().Keys, 5);
    EXPECT_TRUE(Player().IsEligibleToChallenge);
}

INSTANTIATE_TEST_SUITE_P(Gifts, EndedAfterAWin,
                         testing::Values(Gift{"Level10", {.Level = 10}, {}, {"02_Meadow"}, "02_Meadow"},
                                         Gift{"Level90WithNoGiftSkinLeft", {.Level = 90}, {}, {}, "01_Base"},
                                         // More keys in its locks than any challenge asks for.
                                         Gift{"Challenge4",
                                              {.Level = 5,
                                               .IsEligibleToChallenge = true,
                                               .LastCompletedChallengeLevel = 3,
                                               .KeysSpentOnLastChallengeLevel = 10},
                                              {"Column/Challenges", "Row1/Fourth/Playable"},
                                              {"10_Neon"},
                                              "10_Neon"}),
                         [](const auto& gift) { return gift.param.won; });

struct Video {
    Testing::VideoButton button;
    PlayerData reward;  ///< Its level, keys and hints.
};

class EndedOnARewardCard : public EndedEarly, public testing::WithParamInterface<Video> {};

TEST_P(EndedOnARewardCard, KeepsTheReward) {
    const Video& video = GetParam();
    EndAndStartAgain(video.button.save, [&] {
        ReachVideoButton(video.button);
        TapUI(video.button.button);
        ASSERT_TRUE(RunUntil(IsAdOnScreen));
        ASSERT_TRUE(RunUntil([] { return Object("Rewarded/Card/Earned").ActiveSelf(); }));
    });
    EXPECT_EQ(Player().Level, video.reward.Level);
    EXPECT_EQ(Player().Keys, video.reward.Keys);
    EXPECT_EQ(Player().ChallengesHints, video.reward.ChallengesHints);
}

/// The skips and helps, each with what it gives, and the keys for a lock.
std::vector<Video> Videos() {
    const PlayerData skipped{.Level = 8}, helped{.Level = 5, .ChallengesHints = {2}};
    std::vector<Video> videos;
    for (const Testing::VideoButton& button : Testing::SkipsAndHelps()) {
        videos.push_back({button, std::string_view(button.placement).ends_with("Skip") ? skipped : helped});
    }
    videos.push_back({{"KeysForALock",
                       {.Level = 5, .LastCompletedChallengeLevel = 3},
                       {"Column/Challenges", "Row1/Fourth/Locked"},
                       false,
                       "GetKeys"},
                      {.Level = 5, .Keys = 3}});
    return videos;
}

INSTANTIATE_TEST_SUITE_P(Placements, EndedOnARewardCard, testing::ValuesIn(Videos()),
                         [](const auto& video) { return video.param.button.placement; });

}  // namespace
