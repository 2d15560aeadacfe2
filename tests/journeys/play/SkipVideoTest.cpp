#include "engine/core/Time.h"
#include "journeys/screens/ScreensTest.h"

namespace {

using namespace tarnwick::ZUB;

/// A skip that is asked for while the last piece falls, so that the pile comes to rest behind the video.
/// The parameter is whether that pile wins.
class SkipVideo : public Testing::ScreensTest, public testing::WithParamInterface<bool> {
protected:
    static constexpr int LEVEL = 7;

    void SetUp() override {
        Launch(PlayerData{.Level = LEVEL});
        Push("Column/Retry");
        WaitForAd(AdType::RewardedVideo);
        Authoring::AutoPlayer player([this] { Step(); });
        for (Authoring::Move move : Authoring::IntendedMoves(Levels::LoadLevelPlan("Level_7"))) {
            RunFor(Authoring::AutoPlayer::PACE);
            if (!GetParam()) move.x = 0.f;
            player.Make(move);
        }
        TapUI("Column/Skip");
        // The video runs in real time, and must not end before the pile rests.
        Engine::Time::SetScale(4.f);
        const Level& level = Authoring::AutoPlayer::ActiveLevel();
        ASSERT_TRUE(RunUntil([&] { return level.GetVictoryState() != Level::VictoryState::CantDecide; }));
        ASSERT_EQ(level.GetVictoryState() == Level::VictoryState::Win, GetParam());
        Engine::Time::SetScale(1.f);
        Step();
    }
};

TEST_P(SkipVideo, WatchedItMovesOnOneLevelOnceClosedAndLeavesNoEndScreen) {
    // The reward is the player's as soon as it is earned, but the next level waits for the video to close.
    ASSERT_TRUE(RunUntil([] { return Player().Level == LEVEL + 1; }));
    RunFor(0.5);
    ASSERT_TRUE(Testing::IsAdOnScreen());
    EXPECT_EQ(Engine::Scene::FindComponent<GameController>()->LevelIndex(), LEVEL);
    WatchAd();
    Settle();
    EXPECT_EQ(Player().Level, LEVEL + 1);
    EXPECT_EQ(TextOf("Column/Title"), "Level 8");
    EXPECT_FALSE(IsShown("WinCanvas") || IsShown("LoseCanvas"));
}

TEST_P(SkipVideo, ClosedEarlyItLetsTheVerdictFall) {
    CloseAd();
    Settle();
    EXPECT_TRUE(IsShown(GetParam() ? "WinCanvas" : "LoseCanvas"));
    EXPECT_EQ(Player().Level, GetParam() ? LEVEL + 1 : LEVEL);
}

INSTANTIATE_TEST_SUITE_P(Piles, SkipVideo, testing::Bool(),
                         [](const auto& pile) { return pile.param ? "Winning" : "Losing"; });

}  // namespace
