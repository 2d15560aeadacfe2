#include <cstdlib>
#include <functional>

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
    const char* placement;
    PlayerData save;
    std::vector<std::string> toTheButton;
    bool afterALoss;
    const char* button;
    PlayerData reward;  ///< Its level, keys and hints.
};

class EndedOnARewardCard : public EndedEarly, public testing::WithParamInterface<Video> {};

TEST_P(EndedOnARewardCard, KeepsTheReward) {
    const Video& video = GetParam();
    EndAndStartAgain(video.save, [&] {
        for (const std::string& button : video.toTheButton) Push(button);
        if (video.afterALoss) Lose();
        WaitForAd(AdType::RewardedVideo);
        TapUI(video.button);
        ASSERT_TRUE(RunUntil(IsAdOnScreen));
        ASSERT_TRUE(RunUntil([] { return Object("Rewarded/Card/Earned").ActiveSelf(); }));
    });
    EXPECT_EQ(Player().Level, video.reward.Level);
    EXPECT_EQ(Player().Keys, video.reward.Keys);
    EXPECT_EQ(Player().ChallengesHints, video.reward.ChallengesHints);
}

const PlayerData LEVEL_7{.Level = 7};
const PlayerData AFTER_CHALLENGE_2{.Level = 5, .IsEligibleToChallenge = true, .LastCompletedChallengeLevel = 2};
const std::vector<std::string> TO_CHALLENGE_2{"Column/Challenges", "Row1/Second/Completed"};

INSTANTIATE_TEST_SUITE_P(
    Placements, EndedOnARewardCard,
    testing::Values(Video{"InGameSkip", LEVEL_7, {"Column/Retry"}, false, "Column/Skip", {.Level = 8}},
                    Video{"InGameHelp",
                          AFTER_CHALLENGE_2,
                          TO_CHALLENGE_2,
                          false,
                          "Column/Skip",
                          {.Level = 5, .ChallengesHints = {2}}},
                    Video{"LoseSkip", LEVEL_7, {}, true, "LoseCanvas/Skip", {.Level = 8}},
                    Video{"LoseHelp",
                          AFTER_CHALLENGE_2,
                          TO_CHALLENGE_2,
                          true,
                          "LoseCanvas/Skip",
                          {.Level = 5, .ChallengesHints = {2}}},
                    Video{"KeysForALock",
                          {.Level = 5, .LastCompletedChallengeLevel = 3},
                          {"Column/Challenges", "Row1/Fourth/Locked"},
                          false,
                          "GetKeys",
                          {.Level = 5, .Keys = 3}}),
    [](const auto& video) { return video.param.placement; });

}  // namespace
