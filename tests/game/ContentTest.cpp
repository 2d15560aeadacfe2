/*
 * Checks the shipped levels and shapes, first as plain data and then by playing them. The data
 * tests cover mirroring, repeated puzzles, tutorials and the filling of rows. EveryLevel then
 * starts each level in a scene, measures its layout on the screen, adds keys and lets AutoPlayer
 * carry out the intended solution.
 */
#include <algorithm>
#include <map>

#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Screen.h"
#include "game/GameTest.h"
#include "game/authoring/Playtest.h"
#include "game/levels/LevelFile.h"
#include "game/play/CollectibleKey.h"
#include "support/UIAids.h"

namespace tarnwick::ZUB::Authoring {
namespace {

using Engine::Vec2;
using Engine::Vec2i;
using Levels::Footprint;
using Levels::LevelPlan;

using ContentTest = Testing::GameTest;

TEST_F(ContentTest, EveryShapeMirrorsTrulyAtEveryRotation) {
    const auto shapes = Engine::Assets::LoadAll<Data::PieceData>(Levels::SHAPE_FOLDER);
    EXPECT_GE(shapes.size(), 16u);
    for (const auto& original : shapes) {
        for (Data::PieceRotation rotation : Data::ALL_ROTATIONS) {
            std::vector<Vec2i> image = Footprint(*original, rotation).Cells();
            // Negated columns run downwards from 0, so 0 and 1 become 0 and -1; the comparison
            // below relies on Footprint ignoring where the cells lie.
            for (Vec2i& cell : image) cell.x = -cell.x;
            auto shape = original;
            // The next line reads back the same two variables, so a change MirrorShape makes to
            // either is part of what is compared.
            MirrorShape(shape, rotation);
            EXPECT_EQ(Footprint(*shape, rotation), Footprint(image)) << original->Name();
        }
    }
}

TEST_F(ContentTest, NoLevelRepeatsAnotherOrItsMirrorImage) {
    std::map<std::string, std::string> nameByPuzzle;
    for (const LevelId& id : LevelId::All()) {
        // If the key is already taken, emplace keeps the earlier entry and returns it, so a
        // failure shows the names of both levels. Mirror images are caught because PuzzleKey is
        // expected to give them the same key.
        EXPECT_EQ(nameByPuzzle.emplace(PuzzleKey(Levels::LoadLevelPlan(id.Name())), id.Name()).first->second,
                  id.Name());
    }
}

TEST_F(ContentTest, TheTutorialsTeachTheFirstMoveOfTheSolution) {
    const std::tuple<const char*, int, float> cases[] = {
        {"Level_2", 270, -1.f}, {"Level_3", 270, 0.f}, {"Level_5", 0, 0.f}};
    for (const auto& [name, degrees, x] : cases) {
        const LevelPlan plan = Levels::LoadLevelPlan(name);
        const Move first = IntendedMoves(plan).front();
        EXPECT_EQ(std::tuple(first.holder, Degrees(first.rotation), first.x), std::tuple(0, degrees, x)) << name;
        // The piece must start in another rotation than the solution needs, or there would be no
        // turn to teach.
        EXPECT_NE(plan.Offered().front().startRotation, first.rotation) << name;
    }
}

TEST_F(ContentTest, EachBatchCompletesWholeRowsAndTheLastFillsAWellOfAtMostSixBySix) {
    for (const LevelId& id : LevelId::All()) {
        const LevelPlan plan = Levels::LoadLevelPlan(id.Name());
        std::vector<int> filled(static_cast<std::size_t>(plan.size.y));
        // A row outside the well makes at throw, even a negative one, which the cast turns into a
        // huge index.
        const auto fill = [&](Vec2i cell) { ++filled.at(static_cast<std::size_t>(cell.y)); };
        const auto fillPiece = [&](const Levels::PlannedPiece& piece) {
            // The named Footprint lives as long as the loop over its cells, which a temporary
            // inside the loop header need not do.
            const Footprint covers = piece.Covers();
            for (const Vec2i& cell : covers.Cells()) fill(piece.corner + cell);
        };
        std::ranges::for_each(plan.obstacles, fill);
        std::ranges::for_each(plan.placed, fillPiece);
        // The counts carry over from batch to batch. In a well 4 wide, rows of 4, 4, 0, 0 pass
        // after a batch, while 4, 2, 0, 0 fail.
        for (std::size_t batch = 0; batch < plan.batches.size(); ++batch) {
            std::ranges::for_each(plan.batches[batch], fillPiece);
            // Full rows from the floor up, and nothing above them.
            const auto firstUnfilled = std::ranges::find_if(filled, [&](int count) { return count < plan.size.x; });
            EXPECT_TRUE(std::all_of(firstUnfilled, filled.end(), [](int count) { return count == 0; }))
                << id.Name() << ", batch " << batch + 1;
        }
        // Equality also finds overlaps: a cell covered twice can bring a row of 4 to 5, which the
        // check above would take for full.
        EXPECT_TRUE(std::ranges::all_of(filled, [&](int count) { return count == plan.size.x; })) << id.Name();
        EXPECT_LE(std::max(plan.size.x, plan.size.y), 6) << id.Name();
    }
}

/// The levels in shares, so that they run side by side.
class EveryLevel : public Testing::GameTest, public testing::WithParamInterface<int> {
public:
    // Serves both as the number of test instances and as the stride through the levels, so each
    // level falls into exactly one share: share 3 takes indices 3, 19, 35 and so on.
    static constexpr int SHARES = 16;

protected:
    // Needs a started level, since it measures objects in the scene. The top of the wall must end
    // left of the screen's right edge and below the Skip button.
    static void ExpectFitsScreen(const LevelPlan& plan) {
        const float wallTop = Object("LeftLedge").GetTransform().Position().y + Arena::WALL_THICKNESS / 2.f;
        const Vec2 lip = AutoPlayer::OnScreen({static_cast<float>(plan.size.x) + 2.f * Arena::WALL_THICKNESS, wallTop});
        EXPECT_LT(lip.x, Engine::Screen::Width());
        EXPECT_LT(lip.y, Testing::ScreenPointOf(Object("Column/Skip"), {}).y);

        // Whichever way it is turned, a piece keeps to a strip of its own, which also holds its button.
        auto holder = AutoPlayer::ActiveLevel().WorldUI()->PieceHolders().begin();
        // The holder iterator runs on across batches, so holders must come in the order of the
        // plan's pieces. The used width starts again at 0, because each batch has the whole screen
        // width to itself.
        for (const auto& batch : plan.batches) {
            float taken = 0.f;
            for (const Levels::PlannedPiece& piece : batch) {
                // The longer side counts, as a quarter turn swaps the two: a piece of 3 by 1 needs
                // 3 blocks of width.
                const float blocks = static_cast<float>(std::max(piece.shape->Width(), piece.shape->Height()));
                const float button = (*holder)->Rotator()->GetComponent<Engine::SpriteRenderer>()->Size().x;
                const Vec2 half(std::max(blocks * InGamePiece::IN_UI_SIZE_FACTOR, button) / 2.f, button / 2.f);
                // Advances to the next piece's holder, so the button size has to be read before
                // this line.
                const Vec2 middle = (*holder++)->Rotator()->GetTransform().Position();
                EXPECT_GT(AutoPlayer::OnScreen(middle - half).x, taken);
                EXPECT_GT(AutoPlayer::OnScreen(middle - half).y, 0.f);
                // The right edge of this strip is the limit that the next piece's left edge must
                // clear.
                taken = AutoPlayer::OnScreen(middle + half).x;
            }
            EXPECT_LT(taken, Engine::Screen::Width());
        }
    }

    /// Wherever the arena could put one.
    static void PutKeysInAllFreeCells(const LevelPlan& plan) {
        const auto solid = Engine::LayerMask::FromStored({"Pieces", "Walls"});
        // Counts through the well row by row: with a width of 4, cell 6 is column 2 of row 1.
        for (int cell = 0; cell < plan.size.x * plan.size.y; ++cell) {
            const Vec2 center = plan.CenterOf({cell % plan.size.x, cell / plan.size.x}, {1, 1});
            // Looks for colliders in the running scene, so the level must already be started, or
            // cells under obstacles and placed pieces would get keys too.
            if (Engine::Physics2D::OverlapBox(center, Vec2(1.9f), solid)) continue;
            Engine::Instantiate(Data::DataManager::CollectibleKeyTemplate(), {center, 0.f}, Engine::Quat());
        }
    }

    void Check(LevelId id, bool mirrored) {
        SCOPED_TRACE(id.Name() + (mirrored ? " mirrored" : ""));
        const auto step = [this] { Step(); };
        const LevelPlan asWritten = Levels::LoadLevelPlan(id.Name());
        const LevelPlan plan = mirrored ? asWritten.Mirrored() : asWritten;
        Resize(mirrored ? Vec2i(540, 1170) : Vec2i(540, 960));
        // The playtest gets the plan as written and mirrors it through Start; the mirrored copy
        // serves only for the expectations and moves here.
        Playtest playtest(id, asWritten, step);
        playtest.Start(mirrored);
        ExpectFitsScreen(plan);
        PutKeysInAllFreeCells(plan);
        // Without at least one key at the start, the last check would pass without anything having
        // been collected.
        EXPECT_TRUE(Engine::Scene::FindComponent<CollectibleKey>());

        const Outcome outcome = AutoPlayer(step).Play(IntendedMoves(plan));
        EXPECT_TRUE(outcome.Won());
        EXPECT_FALSE(outcome.tangled);
        EXPECT_FALSE(Engine::Scene::FindComponent<CollectibleKey>());
    }
};

TEST_P(EveryLevel, FitsTheScreenAndIsWonByItsSolutionWhichCollectsAnyKey) {
    m_FrameTime = 1.0 / 30.0;
    const std::vector<LevelId> levels = LevelId::All();
    for (auto index = static_cast<std::size_t>(GetParam()); index < levels.size(); index += SHARES) {
        Check(levels[index], false);
        // Mirrored runs are limited to levels that the game itself mirrors, and they use the
        // taller screen, so those levels are tried in two proportions.
        if (levels[index].IsMirroredInPlay()) Check(levels[index], true);
    }
}

INSTANTIATE_TEST_SUITE_P(Share, EveryLevel, testing::Range(0, EveryLevel::SHARES));

}  // namespace
}  // namespace tarnwick::ZUB::Authoring
