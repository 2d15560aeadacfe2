#include <cstdlib>
#include <functional>

#include "journeys/screens/ScreensTest.h"

namespace {

using namespace tarnwick::ZUB;
using Data::PlayerData;
using testing::ElementsAreArray;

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

}  // namespace
