/*
 * Plays the leaderboard demo through its buttons and checks the order of the board. One test waits
 * for each climb to end and follows score, rank and sounds; the other taps again after uneven
 * pauses, some far too short for a climb, and looks only at the final order and score.
 */
#include "debug/TemplateDemoTest.h"
#include "support/SoundRecorder.h"
#include "templates/leaderboard/BoardRows.h"

namespace {

using Kestrune::Leaderboard::TileDisplayer;
using testing::Contains;
using Testing::IsTappable;

using LeaderboardDemoTest = Testing::TemplateDemoTest;

TEST_F(LeaderboardDemoTest, ThePlayerClimbsTwiceAndTheBoardStaysInOrder) {
    Launch("leaderboard");
    Testing::SoundRecorder recorder;
    const TileDisplayer& player = Get<TileDisplayer>("PlayerRow");
    const auto leaveWhenOffered = [&] {
        ASSERT_TRUE(RunUntil([] { return IsTappable(Object("Buttons/Next")); }));
        RunFor(1.1);
        Testing::ExpectBoardInOrder();
        EXPECT_THAT(Testing::TextFaults(), testing::IsEmpty());
        TapUI("Buttons/Next");
    };

    TapUI("Open");
    leaveWhenOffered();
    EXPECT_EQ(player.RankPosition(), 100000);

    for (const int score : {620, 740}) {
        // At four points a rival 120 points pass 30 rows, at two points 60, so the bounds 29 and
        // 61 leave one row of slack at each end.
        const int rankBefore = player.RankPosition();
        TapUI("Win");
        RunFor(1.5);
        EXPECT_FALSE(IsTappable(Object("Buttons/Next")));
        leaveWhenOffered();
        EXPECT_EQ(player.Score(), score);
        // 120 points, at two to four points a rival.
        EXPECT_THAT(rankBefore - player.RankPosition(), testing::AllOf(testing::Ge(29), testing::Le(61)));
        EXPECT_THAT(recorder.Take().clips, testing::AllOf(Contains("tick"), Contains("chime").Times(1)));
    }
}

TEST_F(LeaderboardDemoTest, ImpatientTapsLoseNoPointsAndLeaveNoRowOutOfPlace) {
    Launch("leaderboard");
    TapUI("Open");
    RunFor(0.5);
    for (const double pause : {0.05, 0.3, 0.7, 2.0, 0.1, 3.0, 3.4}) {
        Tap(Testing::ScreenPointOf(Object("Buttons/Again")));
        RunFor(pause);
    }
    TapUI("Buttons/Again");
    RunFor(0.5);
    TapUI("Buttons/Next");
    RunFor(0.5);
    TapUI("Open");
    RunFor(8.0);
    Testing::ExpectBoardInOrder();
    // Seven taps in the loop and one after it make eight wins, so 500 + 960 = 1460 points.
    EXPECT_EQ(Get<TileDisplayer>("PlayerRow").Score(), 500 + 8 * 120);
}

}  // namespace
