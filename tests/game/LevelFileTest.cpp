/*
 * Checks how level text becomes a plan and back, and what the authoring code derives from that
 * plan. ParseLevel reads the picture and the lines below it, FormatLevel writes them out again,
 * and IntendedMoves, Solutions and PuzzleKey work on the parsed result. Faulty texts go through
 * the asset folder instead, so that the error also has to carry the file's name.
 */
#include "engine/core/Errors.h"
#include "game/GameTest.h"
#include "game/authoring/Recipe.h"
#include "game/authoring/Solutions.h"
#include "game/levels/LevelFile.h"

namespace tarnwick::ZUB::Levels {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using LevelFileTest = Testing::GameTest;

TEST_F(LevelFileTest, TheSolutionIsReadFromThePicture) {
    const std::string text = "| b b b . |\n| a a b A |\n| a # # A |\n\nplaced A=I2\nbatch b=J4@90 a=V3\nspacing 4.5\n";
    const LevelPlan plan = ParseLevel("// A comment.\n" + text);
    EXPECT_EQ(FormatLevel(plan), text);

    // Piece b is listed first and so sits in holder 0, yet a is moved first because b rests on it.
    // Cells are 2 wide around a middle of 0, so the four columns lie at -3, -1, 1 and 3: a covers
    // the first two and gets x = -2, b covers the first three and gets x = -1.
    const auto moves = Authoring::IntendedMoves(plan);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(std::tuple(moves[0].holder, Degrees(moves[0].rotation), moves[0].x), std::tuple(1, 270, -2.f));
    EXPECT_EQ(std::tuple(moves[1].holder, Degrees(moves[1].rotation), moves[1].x), std::tuple(0, 180, -1.f));
}

TEST_F(LevelFileTest, AFaultNamesTheFileAndTheLine) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"| a a |\n\nbatch a=Z9", "line 3", "no shape \"Z9\""},
        {"| a a |\nbatch a=I2\nplaced a=I2", "line 3", "overlap"},
        {"| a a b |\nbatch a=I3 b=I1", "line 2", "overlap"},
        {"| A A |\nplaced A=I2", "line 2", "no panel piece"},
        {"", "line 1", "no panel piece"},
        {"| a a |\n| b |\nbatch a=I2", "line 2", "differ in width"},
        {"| a a |\n| b b |\nbatch a=I2", "line 2", "piece b"},
        {"| a b |\nbatch b=I1\nbatch a=I1", "line 3", "earlier batch"},
        {"| a a |\nbatch a=I2@45", "line 2", "rotation"},
        {"| a a |\nbatch a=I2\nwalls many", "line 3", "one number"},
        {"| a a |\nbatch a=I2\n\nwalls 0", "line 4", "one number above 0"},
        {"| a a |\nbatch a=I2\nspacing 0", "line 3", "one number above 0"},
        {"| a a |\nbatch a=I2\nwalls 101", "line 3", "up to 100"},
    };
    for (const auto& [text, line, fault] : cases) {
        WriteAsset("game/levels/Level_200.level", text);
        EXPECT_THAT(
            [] { Engine::Assets::FindTemplate("Level_200"); },
            ThrowsMessage<Engine::AssetError>(AllOf(HasSubstr("Level_200.level"), HasSubstr(line), HasSubstr(fault))))
            << text;
    }
}

TEST_F(LevelFileTest, OtherSolutionsAreFoundAndMirrorImagesAreTheSamePuzzle) {
    // Two corner pieces fill a 3 by 2 block along either diagonal, hence two ways. Swapping two
    // equal pieces does not count as another.
    const LevelPlan corners = ParseLevel("| a b b |\n| a a b |\nbatch a=V3 b=V3");
    EXPECT_EQ(Authoring::Solutions(corners).Ways(), 2);
    const LevelPlan step = ParseLevel("| a a a |\n| a # # |\nbatch a=L4");
    EXPECT_EQ(Authoring::Solutions(step).Ways(), 1);

    // The mirrored picture needs J4 where the first has L4, and a start rotation, and must still
    // give the same key.
    EXPECT_EQ(Authoring::PuzzleKey(step), Authoring::PuzzleKey(ParseLevel("| a a a |\n| # # a |\nbatch a=J4@90")));
    EXPECT_NE(Authoring::PuzzleKey(step), Authoring::PuzzleKey(corners));
}

TEST_F(LevelFileTest, AProposalFollowsItsRecipeAndFillsTheWell) {
    const Authoring::Recipe recipe{
        .width = 5, .rows = {4, 2}, .pieces = {3, 3}, .obstacles = 2, .placed = 1, .turned = 1};
    const auto shapes = Engine::Assets::LoadAll<Data::PieceData>(SHAPE_FOLDER);
    Engine::RandomGenerator random(1);
    std::optional<LevelPlan> proposal;
    // A proposal can come back empty, so several attempts are made. The fixed seed makes each run
    // draw the same ones.
    for (int attempt = 0; attempt < 20 && !proposal; ++attempt) proposal = recipe.Propose(shapes, random);
    ASSERT_TRUE(proposal);

    const std::string text = FormatLevel(*proposal);
    EXPECT_THAT(text, testing::Not(HasSubstr(" . ")));
    const LevelPlan plan = ParseLevel(text);
    EXPECT_EQ(std::tuple(plan.obstacles.size(), plan.placed.size(), plan.Offered().size()), std::tuple(2u, 1u, 6u));
    // The recipe's `turned` is met by pieces whose start rotation differs from the one in the
    // solution.
    const auto needsTurning = [](const PlannedPiece& piece) { return piece.rotation != piece.startRotation; };
    EXPECT_EQ(std::ranges::count_if(plan.Offered(), needsTurning), 1);
}

}  // namespace
}  // namespace tarnwick::ZUB::Levels
