/*
 * Drives real levels with simulated fingers and checks how pieces are carried, dropped, drawn and
 * judged. A test loads a level from its picture, then either presses, moves and releases fingers
 * itself or hands moves to the AutoPlayer, which advances the game through the fixture's Step.
 * World positions have to pass through OnScreen before they can serve as finger positions. Cells
 * are 2 units wide and high at full size and the floor is at 0, which most of the expected numbers
 * follow from.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/GameTest.h"
#include "game/authoring/Playtest.h"
#include "game/levels/LevelFile.h"
#include "game/play/GameController.h"

namespace tarnwick::ZUB::Authoring {
namespace {

using Data::PieceRotation;
using Engine::Vec2;
using Verdict = Level::VictoryState;

/// Plays small levels of its own in the real scene.
class PieceTest : public Testing::GameTest {
protected:
    // Emplacing destroys the playtest of an earlier Load first, so one test can play several
    // levels in turn. The frame callback holds `this`, so a playtest must not outlive the fixture.
    void Load(const char* level) {
        m_Playtest.emplace(LevelId{9}, Levels::ParseLevel(level), [this] { Step(); });
        m_Playtest->Start(false);
    }

    // As a member, the playtest would otherwise last until the fixture's destructor, after the
    // base class has torn down what it runs on.
    void TearDown() override {
        m_Playtest.reset();
        GameTest::TearDown();
    }

    // The index follows the order in which the batch lines name the pieces, from 0. One past the
    // last holder throws instead of reading beyond the list.
    static UIPieceHolder& Holder(int index) {
        return *AutoPlayer::ActiveLevel().WorldUI()->PieceHolders().at(static_cast<std::size_t>(index));
    }
    static InGamePiece& Piece(int index) { return *Holder(index).Piece(); }
    static Vec2 At(const Engine::Component& thing) { return AutoPlayer::OnScreen(thing.GetTransform().Position()); }
    static Vec2 At(float x, float y) { return AutoPlayer::OnScreen({x, y}); }
    // Measured from the mesh as drawn, so the scale in the holder and the wobble after landing
    // both show in it.
    static Vec2 DrawnSize(int index) { return Piece(index).GetComponent<Engine::MeshRenderer>()->WorldBounds().Size(); }

    static constexpr const char* TWO_BARS = "| b b b b |\n| a a a a |\nbatch a=I4 b=I4";

    std::optional<Playtest> m_Playtest;
    AutoPlayer m_Player{[this] { Step(); }};
};

TEST_F(PieceTest, FollowsTheFingerUpToTheDropLineAndGoesHomeWhenLetGoBelow) {
    Load(TWO_BARS);
    EXPECT_NEAR(Arena::DropLineY(), 13.9f, 1e-4f);
    Press(At(Holder(0)));
    MoveTo(At(1.5f, 2.f));
    EXPECT_NEAR(Piece(0).GetCenter().x, 1.5f, 1e-3f);
    // The finger goes to x = 8 but the piece stops at 4, and it rises no higher than the drop
    // line. The wait gives it time to settle there at full size, four cells of 2 by one, so 8 by
    // 2.
    MoveTo(At(8.f, 2.f));
    RunFor(1.5);
    EXPECT_LT(glm::distance(Vec2(Piece(0).GetCenter()), Vec2(4.f, 13.9f)), 0.01f);
    EXPECT_LT(glm::distance(DrawnSize(0), Vec2(8.f, 2.f)), 0.02f);

    MoveTo(At(0.f, -6.f));
    Release(At(0.f, -6.f));
    RunFor(2.0);
    EXPECT_FALSE(Piece(0).IsInScene());
    EXPECT_LT(glm::distance(Piece(0).GetCenter(), Holder(0).GetTransform().Position()), 1e-3f);
    // In its holder the bar is drawn at 0.45 of full size: 8 by 2 becomes 3.6 by 0.9.
    EXPECT_LT(glm::distance(DrawnSize(0), Vec2(3.6f, 0.9f)), 0.01f);
}

TEST_F(PieceTest, ATallPieceEntersTheWellOnlyOnceItIsWhollyAboveTheFloor) {
    Load("| a . |\n| a . |\n| a . |\n| a . |\nbatch a=I4@90");
    const float home = Holder(0).GetTransform().Position().y;
    Press(At(Holder(0)));
    MoveTo(At(0.f, home - 1.f));
    EXPECT_FALSE(Piece(0).IsInScene());
    // Carried, it stands 6 high with its middle 4 above the finger.
    MoveTo(At(0.f, -1.2f));
    EXPECT_FALSE(Piece(0).IsInScene());
    // The foot of the carried bar is 4 - 3 = 1 above the finger. At -1.2 that is -0.2, still below
    // the floor, and at -0.8 it is 0.2, just clear of it.
    MoveTo(At(0.f, -0.8f));
    EXPECT_TRUE(Piece(0).IsInScene());
    // Entering the well is not final: carried back down, the piece leaves it again, and letting go
    // there drops nothing.
    MoveTo(At(0.f, home));
    Release(At(0.f, home));
    RunFor(1.0);
    EXPECT_FALSE(Piece(0).IsInScene() || Piece(0).IsDropped());
}

TEST_F(PieceTest, ASecondFingerNeitherMovesItNorDropsItAgain) {
    Load(TWO_BARS);
    int drops = 0;
    // The subscription lasts as long as this handle, so it has to be kept in a variable for the
    // whole test.
    const auto counter = InGamePiece::OnPieceDropped.SubscribeScoped([&] { ++drops; });
    Press(At(Holder(0)), 0);
    Press(At(Holder(0)), 1);
    MoveTo(At(0.f, 2.f), 0);
    MoveTo(At(3.f, 2.f), 1);
    Release(At(3.f, 2.f), 1);
    EXPECT_NEAR(Piece(0).GetCenter().x, 0.f, 1e-3f);
    Release(At(0.f, 2.f), 0);
    RunFor(5.0);
    EXPECT_EQ(drops, 1);
    // One of the two bars is still in its holder, so the level must stay undecided however long
    // the first has rested.
    EXPECT_EQ(AutoPlayer::ActiveLevel().GetVictoryState(), Verdict::CantDecide);
}

TEST_F(PieceTest, FlungInMidTurnItStillFallsAtFullSizeAndSquareAndThenWobbles) {
    Load("| a a a |\n| a a . |\nbatch a=Q5@270");
    // The drag follows the tap at once, while the turn is still under way.
    Tap(At(*Holder(0).Rotator()));
    Drag(At(Holder(0)), At(0.f, 2.f), 1);
    ASSERT_TRUE(Piece(0).IsDropped());
    const auto blocks = Piece(0).Blocks();
    // Neighbouring blocks have to be exactly one unit apart along x. A turn left unfinished would
    // slant this offset, and the smaller carried size would shorten it.
    EXPECT_LT(glm::distance(blocks[1].Rigidbody->Position() - blocks[0].Rigidbody->Position(), Vec2(-1.f, 0.f)), 1e-3f);

    Load("| a a |\n| a a |\nbatch a=O4");
    m_Player.Make({});
    // At rest the square is 4 high with its centre at 2, so a centre below 2 means that the
    // landing has begun to squash it.
    ASSERT_TRUE(RunUntil([] { return Piece(0).GetCenter().y < 2.f; }));
    // The extremes start at the resting height and at zero. The frames then have to show it both
    // flatter than 3.7 and taller than 4.1 before it settles back to 4.
    float lowest = 4.f;
    float highest = 0.f;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        lowest = std::min(lowest, DrawnSize(0).y);
        highest = std::max(highest, DrawnSize(0).y);
    }
    EXPECT_LT(lowest, 3.7f);
    EXPECT_GT(highest, 4.1f);
    RunFor(2.0);
    EXPECT_NEAR(DrawnSize(0).y, 4.f, 0.05f);
}

TEST_F(PieceTest, TwoReleasedTogetherFallOneAfterTheOtherWithoutTouching) {
    Load("| b . |\n| b . |\n| b . |\n| b . |\n| a a |\nbatch a=I2 b=I4@90");
    for (const int finger : {0, 1}) {
        Press(At(Holder(finger)), finger);
        MoveTo(At(static_cast<float>(-finger), 2.f), finger);
    }
    Release(At(0.f, 2.f), 0);
    Release(At(-1.f, 2.f), 1);
    // The second release is held back, so only the first piece counts as dropped at this point.
    EXPECT_TRUE(Piece(0).IsDropped() && !Piece(1).IsDropped());
    ASSERT_TRUE(RunUntil([] { return Piece(1).IsDropped(); }));
    // The flat bar reaches 1 above its centre and the upright one 4 below its own, so they touch
    // at a distance of 5. The limit of 4.9 leaves a little slack.
    EXPECT_GT(Piece(1).GetCenter().y - Piece(0).GetCenter().y, 4.9f);
    EXPECT_TRUE(m_Player.AwaitVerdict().Won());
}

TEST_F(PieceTest, AWedgedPieceLosesAndASolutionWinsAtAnyFrameRate) {
    // The long bar lies across the narrow well's mouth, far above the line.
    constexpr const char* TOO_WIDE = "| . b |\n| . b |\n| . b |\n| a b |\nbatch a=I1 b=I4";
    // The bar goes first and flat: 8 units long over a well only 4 wide, it cannot fall in. The
    // single block follows so that no piece is left to play.
    const Move wedged[] = {{1, PieceRotation::_0, 0.f}, {0, PieceRotation::_0, 0.f}};
    // The columns lie at -1 and 1, so both pieces are released 0.2 off centre and the walls must
    // still guide them in.
    const Move right[] = {{0, PieceRotation::_0, -1.2f}, {1, PieceRotation::_270, 1.2f}};
    for (const double rate : {30.0, 60.0, 144.0}) {
        // Set before each level is loaded, so that the whole fall is simulated at this rate.
        m_FrameTime = 1.0 / rate;
        Load(TOO_WIDE);
        EXPECT_EQ(m_Player.Play(wedged).verdict, Verdict::Lose) << rate;
        EXPECT_GT(Piece(1).GetCenter().y, 12.f);
        Load(TOO_WIDE);
        EXPECT_EQ(m_Player.Play(right).verdict, Verdict::Win) << rate;
    }
}

TEST_F(PieceTest, APieceParkedOnALedgeLetsTheQueueMoveOnAndLoses) {
    Load("| . . c |\n| a . c |\n| a . c |\n| a b c |\nbatch a=I3@90 b=I1 c=I4@90");
    m_Player.Make({2, PieceRotation::_90, 3.f});
    // Stands it on the ledge, where no finger could take it but a tumble can.
    for (const PieceBlock& block : Piece(2).Blocks()) {
        // Each block moves by the same offset, which keeps the piece in shape while it goes from
        // above the well to beside it.
        block.BlockObject->SetPosition(block.BlockObject->Position() + Engine::Vec3(5.f, 0.f, 0.f));
    }
    // These moves can only be made if the queue no longer waits for the parked piece.
    const Move rest[] = {{0, PieceRotation::_90, -2.f}, {1, PieceRotation::_0, 0.f}};
    EXPECT_EQ(m_Player.Play(rest).verdict, Verdict::Lose);
    // The upright bar is 8 high, so a centre at 17.4 puts its foot at 13.4, on the ledge: it has
    // stayed where it was put.
    EXPECT_NEAR(Piece(2).GetCenter().y, 17.4f, 0.2f);
}

TEST_F(PieceTest, OneReleasedInsideAHeapStartsAboveItAndAHeapThatNeverRestsIsJudged) {
    Load(TWO_BARS);
    m_Player.Make({.holder = 0});
    RunFor(3.0);
    for (const auto& block : Piece(0).Blocks()) {
        // Kinematic blocks ignore gravity, so the raised piece hangs where it is placed. Its
        // centre rested at 1, and lifting it by the drop line less 1 brings it to the line itself,
        // where the next piece would be released.
        block.Rigidbody->SetKinematic(true);
        block.Rigidbody->GetTransform().SetPosition(
            {block.Rigidbody->Position() + Vec2(0.f, Arena::DropLineY() - 1.f), 0.f});
    }
    RunFor(1.0);
    m_Player.Make({.holder = 1});
    Step();
    ASSERT_TRUE(Piece(1).IsDropped());
    // Both bars are 2 high, so centres about 2 apart mean that the second started on top of the
    // first and not inside it. 1.7 allows for the one frame of falling.
    EXPECT_GT(Piece(1).GetCenter().y, Piece(0).GetCenter().y + 1.7f);

    Engine::Transform& shivering = Piece(0).Blocks().front().Rigidbody->GetTransform();
    // A second player whose frame step also pushes one block. `side` changes sign at each call, so
    // the block jumps 0.1 back and forth without drifting, and the heap never comes to rest.
    AutoPlayer shaker([&, side = 0.1f]() mutable {
        shivering.SetPosition(shivering.Position() + Engine::Vec3(side = -side, 0.f, 0.f));
        Step();
    });
    const Outcome outcome = shaker.AwaitVerdict();
    EXPECT_EQ(outcome.verdict, Verdict::Lose);
    // With no rest to wait for, the verdict must come from a time limit, which leaves the heap
    // more than ten seconds.
    EXPECT_GT(outcome.secondsAfterLastDrop, 10.f);
}

TEST_F(PieceTest, EachBatchIsOfferedOnlyOnceTheOneBeforeIsDropped) {
    Load("| d e |\n| c c |\n| a b |\nbatch a=I1 b=I1\nbatch c=I2\nbatch d=I1 e=I1");
    std::vector<std::string> offers;
    // The moves come from the same picture with the pieces in a single batch. The holders keep
    // their numbers, so the moves fit the level with three batches.
    for (const Move& move :
         IntendedMoves(Levels::ParseLevel("| d e |\n| c c |\n| a b |\nbatch a=I1 b=I1 c=I2 d=I1 e=I1"))) {
        std::string& offered = offers.emplace_back();
        for (int index = 0; index < 5; ++index) {
            const bool shown =
                Piece(index).GetComponent<Engine::MeshRenderer>()->Enabled() && !Piece(index).IsInScene();
            // A piece counts as offered when it is drawn, still outside the well, and its rotate
            // button is active. Holder 0 is written as a, holder 1 as b and so on, so "ab" means
            // that both of the first batch are on offer.
            if (shown && Holder(index).Rotator()->Object().ActiveSelf()) offered += static_cast<char>('a' + index);
        }
        m_Player.Make(move);
        RunFor(1.0);
    }
    EXPECT_THAT(offers, testing::ElementsAre("ab", "b", "c", "de", "e"));
    EXPECT_TRUE(m_Player.AwaitVerdict().Won());
}

TEST_F(PieceTest, IsDrawnWithoutSeamsInsideADarkerRoundedRim) {
    Load("| A A b |\n| A A b |\nplaced A=O4\nbatch b=I2");
    // The picture is read only after the pieces have stopped wobbling, as the samples below assume
    // the resting shape.
    RunFor(2.0);
    const Engine::Bitmap screen = Engine::Graphics::ReadScreen();
    const Vec2 center = AutoPlayer::ActiveLevel().AllPieces().front()->GetCenter();
    const auto colorAt = [&](float x, float y) {
        const Engine::Vec2i pixel = At(center.x + x, center.y + y);
        return screen.At(pixel.x, pixel.y);
    };
    // The slanted line runs through the middle of the square and so crosses the joints between its
    // cells in both directions. Each sample must equal the centre's colour exactly.
    for (float x = -0.9f; x < 0.9f; x += 0.03f) EXPECT_EQ(colorAt(x, x / 2.f), colorAt(0.f, 0.f)) << x;
    // The square reaches 2 from its centre. At 1.88 along the side the sample falls on the darker
    // rim, while the same distance out on both axes is past the rounded corner, where the bluer
    // background shows.
    EXPECT_LT(colorAt(1.88f, 0.f).g + 40, colorAt(0.f, 0.f).g);
    EXPECT_GT(colorAt(1.87f, 1.87f).b, colorAt(0.f, 0.f).b + 80);
}

TEST_F(PieceTest, TheCameraKeepsTheWidthInViewAsTheWindowChanges) {
    EnterGame();
    const float size = Engine::Camera::Main()->OrthographicSize();
    Resize({1080, 2340});
    // The window is 2340 / 1080 = 2.1667 times as high as wide. Against the 16 / 9 = 1.7778 of the
    // base shape that is a factor of 1.21875, and the view must grow by it to keep its width.
    EXPECT_FLOAT_EQ(Engine::Camera::Main()->OrthographicSize(), size * 1.21875f);
    Resize({1280, 720});
    // A wide window shows enough width already, so the size returns to its base value and does not
    // shrink below it.
    EXPECT_EQ(Engine::Camera::Main()->OrthographicSize(), size);
}

TEST_F(PieceTest, TwoLoadsInOneFrameLeaveOneLevel) {
    EnterGame();
    GameController::CheatSetLevel(12);
    GameController::CheatSetLevel(1);
    Step(5);
    // Inactive objects are counted as well, so a first level that was merely switched off would be
    // found. The winning moves of level 1 then show that the later request is the one that stayed.
    EXPECT_EQ(Engine::Scene::FindComponents<Level>(Engine::Inactive::Include).size(), 1u);
    EXPECT_TRUE(m_Player.Play(IntendedMoves(Levels::LoadLevelPlan("Level_1"))).Won());
}

}  // namespace
}  // namespace tarnwick::ZUB::Authoring
