/*
 * Builds a leaderboard popup around a fake player and checks the rivals, ranks and feedback as the
 * player climbs. The player's numbers are static, so a test can set them before the component
 * exists and read what the controller wrote back. The usual path is to build a board at a given
 * rank, add points and wait for the climb to finish, then compare the rank with one worked out by
 * hand. Score and gained ranks carry over from climb to climb until the board is built again.
 */
#include "engine/platform/Haptics.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "templates/Register.h"
#include "templates/core/BaseGameManager.h"
#include "templates/core/Save.h"
#include "templates/core/level/BaseData_Level.h"
#include "templates/leaderboard/BoardRows.h"
#include "templates/leaderboard/LeaderboardManager.h"
#include "templates/leaderboard/LeaderboardPopup.h"

namespace {

using namespace Engine;
using namespace Kestrune::Leaderboard;
using Testing::BoardRows;
using Testing::ExpectBoardInOrder;

// Stands in for a game's stored player. Build resets the score, rank and ranks gained but not the
// ranks lost, which stay at zero unless a test sets them.
struct Player : Component, ILeaderboard {
    int GetScore() override { return score; }
    // Each call adds the gain again, so a climb must ask for the new score just once.
    int ComputeScore() override { return score += gain; }
    int GetRank() override { return rank; }
    void SetRank(int newRank) override { rank = newRank; }
    int GetLastRankUpSession() override { return ranksGained; }
    void SetLastRankUpSession(int ranks) override { ranksGained = ranks; }
    void OnConnectLoseRank() override { rank += ranksLost; }

    static inline int score, gain, rank, ranksGained, ranksLost;
};

// Gives the game manager a concrete class that can be registered and named in scene text.
struct Game : Kestrune::Templates::Core::BaseGameManager {};

class LeaderboardTest : public Testing::EngineTest {
protected:
    LeaderboardTest() : EngineTest(Kestrune::Templates::Modules()) {}

    void SetUp() override {
        // The runtime has to be started first, since the component is added to its registry.
        Start();
        Registry::Current().AddComponent<Player>();
        WriteAsset("Me.json", R"({"template": "demo-assets/leaderboard/Row", "components": {"Player": {}}})");
        // Three names are fewer than the rivals on a board, so they have to be used again.
        WriteAsset("names.csv", "Name\nAda\nBo\nCy\n");
        m_OnFinished = LeaderboardController::OnTransitionFinished.SubscribeScoped([this] { ++m_Finishes; });
    }

    /// Rivals stand three points apart, unless `fields` says otherwise.
    void Build(int rank, std::string_view fields = R"("m_TileScoreVariation": [3, 4])",
               std::string_view names = "names") {
        Player::rank = rank;
        Player::score = 500;
        Player::ranksGained = m_Finishes = 0;
        // Doubled braces are literal ones for fmt. The two single pairs take the controller's
        // fields and then the name file. The fields follow a comma, so they must not be empty.
        LoadObjects(fmt::format(R"([{{"template": "ui/Canvas", "components": {{"HapticsManager": {{}}}}, "children": [
            {{"template": "demo-assets/leaderboard/Popup", "components": {{
                "LeaderboardController": {{"m_TilePlayer": "@Me", {}}}, "PseudonymGenerator": {{"m_PseudonymCSV": "{}"}}}}}}]}}])",
                                fields, names));
        Get<LeaderboardPopup>("Popup").Show(true, false);
        RunFor(0.5);
    }

    void Climb(int gain) {
        Player::gain = gain;
        // Remembers the count instead of resetting it, so that the last check can tell one finish
        // from two.
        const int finishes = m_Finishes;
        LeaderboardManager::Instance()->DEMO_LaunchClimb();
        // The limit of 60 seconds turns an endless climb into a failure. A failed assertion leaves
        // only this helper, and the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return m_Finishes > finishes; }, 60.0));
        // The finish may be announced while the player's row is still landing, and its scale and
        // position are final only after that.
        ASSERT_TRUE(RunUntil([] { return !IsTweening(Object("Me").GetTransform()); }));
        EXPECT_EQ(m_Finishes, finishes + 1);
    }

    static std::string NameOf(Ref<TileDisplayer> row) {
        return row->GetTransform().Find("Visual/Name")->GetComponent<Text>()->GetText();
    }

    int m_Finishes = 0;
    Subscription m_OnFinished;
};

TEST_F(LeaderboardTest, RivalsAreInventedAroundThePlayer) {
    // Two ranks are lost on connecting, so the player given rank 98 stands at 100. With the top
    // row at 86, that is row 14.
    Player::ranksLost = 2;
    Build(98);
    ExpectBoardInOrder();
    const auto rows = BoardRows();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0]->RankPosition(), 86);
    EXPECT_EQ(NameOf(rows[14]), "YOU");
    // The nearest rival above has one point more than the player's 500.
    EXPECT_EQ(rows[13]->Score(), 501);
    EXPECT_EQ(rows[19]->Score(), 482);
    // The names are dealt in file order and start over after the third, so rows 0 and 3 share one.
    EXPECT_THAT((std::array{NameOf(rows[0]), NameOf(rows[2]), NameOf(rows[3])}),
                testing::ElementsAre("Ada", "Cy", "Ada"));
}

TEST_F(LeaderboardTest, AClimbEndsJustBelowTheFirstBetterRivalAtAnyFrameRate) {
    struct Case {
        int rank, gain, newRank;
    };
    // The rivals above the player have 501, 504, 507 and so on. A tie goes to the player.
    for (const double frameTime : {1.0 / 60.0, 0.25}) {
        m_FrameTime = frameTime;
        // A gain of 8 makes 508, which passes 501, 504 and 507 and leads from 100 to 97. A gain of
        // 1 ties with 501 and takes that rank. From rank 30 there are 29 rivals above, the best
        // with 585, so 82 points stop at rank 2, 85 reach rank 1, and more cannot go beyond it.
        for (const Case& c : {Case{100, 0, 100},
                              {100, -50, 100},
                              {100, 1, 99},
                              {100, 8, 97},
                              {100, 120, 60},
                              {30, 82, 2},
                              {30, 85, 1},
                              {30, 5000, 1},
                              {3, 1, 2},
                              {2, 9, 1},
                              {1, 50, 1}}) {
            SCOPED_TRACE(fmt::format("rank {} gains {}, {} s a frame", c.rank, c.gain, frameTime));
            Build(c.rank);
            Climb(c.gain);
            EXPECT_EQ(Get<TileDisplayer>("Me").RankPosition(), c.newRank);
            EXPECT_EQ(Player::rank, c.newRank);
            EXPECT_EQ(Player::ranksGained, c.rank - c.newRank);
            EXPECT_EQ(Object("Me").GetTransform().LocalScale(), Vec3(1.f));
            EXPECT_THAT(Object("Me").GetTransform().LocalPosition().y,
                        testing::AllOf(testing::Gt(0.f), testing::Lt(896.f)));
            // Losing points does not lower the rank. The player then stands at 450 above rivals
            // with more, so the scores are not in order.
            if (c.gain >= 0) ExpectBoardInOrder();
        }
    }
}

TEST_F(LeaderboardTest, EachRankTicksAndTheLandingThuds) {
    Build(100);
    std::vector<HapticType> haptics;
    const Subscription listening = Haptics::OnPlayed.SubscribeScoped([&](HapticType type) { haptics.push_back(type); });
    Climb(8);
    using enum HapticType;
    // A gain of 8 passes three rivals, which gives three light ticks, and the landing adds the
    // medium one.
    EXPECT_THAT(haptics, testing::ElementsAre(LightImpact, LightImpact, LightImpact, MediumImpact));
    Climb(9);
    // The score goes from 508 to 517 and passes 510, 513 and 516. These three ranks are added to
    // the three of the first climb.
    EXPECT_EQ(Player::ranksGained, 6);
}

TEST_F(LeaderboardTest, ACancelledClimbSettlesWhereItIsAndTheNextGoesOn) {
    Build(100);
    Player::gain = 120;
    LeaderboardManager::Instance()->DEMO_LaunchClimb();
    RunFor(0.6);
    Get<LeaderboardController>("Popup").CancelMovement();
    // Cancelling keeps the rank reached so far, somewhere between the start and the goal of 60.
    EXPECT_THAT(Player::rank, testing::AllOf(testing::Gt(60), testing::Lt(100)));
    // The score already rose to 620 when the first climb was launched. A climb with no gain
    // therefore still has 40 rivals in all to pass, from 501 to 618, and ends at rank 60.
    Climb(0);
    EXPECT_EQ(Player::rank, 60);
    ExpectBoardInOrder();
}

TEST_F(LeaderboardTest, PoorDataGivesNoCrashAndNoEndlessClimb) {
    WriteAsset("blank.csv", "");
    WriteAsset("header.csv", "Name\n");
    for (const char* names : {"blank", "header"}) {
        // Drops the warnings of the round before, so that the check below sees only those of this
        // board.
        TakeWarnings();
        // No flags, the fewest rows there can be, and a speed curve of zeros.
        Build(100, R"("m_TilePoolCount": 7, "m_VisibleTileCount": 6, "m_Flags": [], "m_ClimbSpeedCurve": {"keys": []})",
              names);
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("holds no names")));
        Climb(30);
        // These fields replace the default spacing of three points, so the exact rank is not
        // known, only that the player moved up.
        EXPECT_LT(Player::rank, 100);
        ExpectBoardInOrder();
    }
}

TEST_F(LeaderboardTest, TheMenuButtonAppearsOnReturningToTheMenuWithEnoughLevels) {
    // There is no data manager in this scene, so the record is loaded by hand before the button
    // can look at the level.
    const auto record = Kestrune::Templates::Core::Save::Load<Kestrune::Templates::Level::BaseData_Level>();
    Registry::Current().AddComponent<Game>();
    LoadObjects(R"([{"name": "Button"}, {"name": "Menu", "components": {
        "Game": {}, "LeaderboardButton": {"m_Root": "Button", "m_LevelBeforeToShow": 3}}}])");
    // Equals m_LevelBeforeToShow, which shows that reaching the bound is enough.
    record->Level = 3;
    // Leaves the menu first, so that InMenu below is a real change of state for the button to
    // react to.
    Game::Instance()->InGame();
    EXPECT_FALSE(Object("Button").ActiveSelf());
    Game::Instance()->InMenu();
    EXPECT_TRUE(Object("Button").ActiveSelf());
}

}  // namespace
