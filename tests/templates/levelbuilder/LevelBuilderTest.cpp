/*
 * Drives a level builder, its brick placer, the brick randomizers and the testing harness over
 * small JSON assets, and compares the scenes that come out with expected ones. The fixture writes
 * bricks, levels and an untidy catalogue, then loads one object that carries both the builder and
 * the harness. The level tests go through CreateLevel and read the result back from the level that
 * the builder instantiated last. The randomizer tests load a fresh brick for each run instead, so
 * that no case builds on the outcome of the one before.
 */
#include <algorithm>
#include <ranges>

#include "engine/core/Errors.h"
#include "support/EngineTest.h"
#include "templates/Register.h"
#include "templates/levelbuilder/LevelBuilderTesting.h"

namespace {

using namespace Engine;
using namespace Kestrune::LevelBuilder;
using testing::ElementsAre;

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 1e-3f;
}

// Compares Euler angles as plain numbers, so 350 and -10 degrees would not match although they are
// the same turn. Expected angles must be given in the form that LocalEulerAngles returns.
MATCHER_P(IsTurnedTo, degrees, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, degrees) < 1e-2f;
}

class LevelBuilderTest : public Testing::EngineTest {
protected:
    LevelBuilderTest() : EngineTest(Kestrune::Templates::Modules()) {}

    /// Three hand-made levels with the types 1, 9, 2, 2. Type 1 has the plain bricks P, Q and R, type 2 has X and Y,
    /// each with two randomizers over three props, and there is no brick of type 9. Every brick turns to the right.
    void SetUp() override {
        Start();
        // The exit lies one up and two ahead of the brick and is turned by 90 degrees, so a chain
        // of these bricks climbs and curves. The positions expected in the placing test follow
        // from these numbers.
        WriteAsset("P.json",
                   R"({"components": {"LevelBrick": {"m_LevelBrickTypeIndex": 1, "m_EndBrickTransform": "Exit"}},
            "children": [{"name": "Exit", "position": [0, 1, 2], "rotation": [0, 90, 0]}]})");
        // The template brings the child Exit along as the first child, with a, b and c after it at
        // x = 0, 1 and 2. The distinct x values let Summary show which props have traded places.
        WriteAsset("X.json", R"({"template": "P", "components": {"LevelBrick": {"m_LevelBrickTypeIndex": 2},
            "LevelBrickRandomizer#1": {"m_Randomization": "SetActive", "m_ObjectsToRandomize": ["a", "b", "c"]},
            "LevelBrickRandomizer#2": {"m_Randomization": "Inverse", "m_ObjectsToRandomize": ["a", "b", "c"]}},
            "children": [{"name": "a"}, {"name": "b", "position": [1]}, {"name": "c", "position": [2]}]})");
        // Has type 1 by its template but is flagged out of generation, so its name must not turn
        // up in a level even though the catalogue lists it.
        WriteAsset("Excluded.json",
                   R"({"template": "P", "components": {"LevelBrick": {"m_IncludeInProceduralGeneration": false}}})");
        // The list names X twice, so one child X stands for two places of type 2. The type 9 of
        // Odd has no brick to fill it, which is why the created levels have three bricks and not
        // four.
        WriteAsset("A.json",
                   R"({"components": {"LevelBrickPlacer": {"m_LevelBricks": ["P", "Odd", "X", "X"]}}, "children": [
            {"template": "P"}, {"template": "X"},
            {"name": "Odd", "template": "P", "components": {"LevelBrick": {"m_LevelBrickTypeIndex": 9}}}]})");
        // A copy holds nothing but its template and so behaves like its original. Only the name
        // differs, which is how Summary tells which of them was drawn.
        for (const auto& [copy, original] : {std::pair{"Q", "P"}, {"R", "P"}, {"Y", "X"}, {"B", "A"}, {"C", "A"}}) {
            WriteAsset(fmt::format("{}.json", copy), fmt::format(R"({{"template": "{}"}})", original));
        }
        // The level template stands at x = 10, so a brick placed at the world's origin instead of
        // the level's would be noticed.
        WriteAsset("Blank.json", R"({"position": [10], "components": {"LevelBrickPlacer": {}}})");
        // As an untidy hand left it: the builder cleans it.
        WriteAsset("Catalogue.json", R"({"type": "BricksData", "m_LevelBrickTypeLevelBricks": {
            "9": ["@R", "@X"], "1": ["@P", null, "@Excluded", "@Q", "@Y"], "2": ["@X"]}})");
        // The first override has the same 32 bits as seed 4000000000, since 4294967296 - 294967296
        // = 4000000000. The case with that seed keeps its own number in the level's name, so the
        // two must not be matched. Seed 7 does become 1234.
        LoadObjects(
            R"([{"name": "Builder", "components": {"LevelBuilderTesting": {"m_LevelBuilder": "."}, "SubstitutionLevelBuilder": {
            "m_BricksData": "Catalogue", "m_LevelTemplate": "@Blank", "m_SubstitutionLevels": ["@A", "@B", "@C"],
            "m_SeedOverrider": [{"DefaultSeed": -294967296, "NewSeed": 2}, {"DefaultSeed": 7, "NewSeed": 1234}]}}}])");
    }

    static LevelBuilder& Builder() { return Get<LevelBuilder>("Builder"); }
    static LevelBrickPlacer& Placer() { return *Builder().LevelBrickPlacer(); }

    /// The last level's name and bricks, with each prop as "+" or "-" for its activity, and its x.
    static std::string Summary() {
        std::string text = Builder().InstantiatedLevel()->Name();
        // For example, "Y-2+0-1" is brick Y with a inactive at x = 2, b active at 0 and c inactive
        // at 1.
        for (const auto brick : Placer().LevelBricks()) {
            text += " " + brick->Object().Name();
            // The first child is the exit, which is no prop. Plain bricks have no other child and
            // so show their name alone.
            for (const auto prop : brick->GetTransform().Children() | std::views::drop(1)) {
                text += fmt::format("{}{}", prop->Object().ActiveSelf() ? '+' : '-', prop->LocalPosition().x);
            }
        }
        return text;
    }

    /// Runs a randomizer with these fields over a root with these children.
    void Randomize(std::string_view fields, std::string_view children) {
        // The fields come last in the component, so a caller can append further ones after a
        // comma. The tests below count on the randomizer acting on each run with a percentage of
        // 0.
        LoadObjects(fmt::format(R"([{{"name": "Brick", "children": [{}], "components": {{
            "LevelBrickRandomizer": {{"m_RandomizationPercentage": 0, {}}}}}}}])",
                                children, fields));
        Get<LevelBrickRandomizer>("Brick").Randomize();
    }

    static Transform& Place(std::string_view path) { return Object(path).GetTransform(); }
};

// The exact strings pin the number and order of the draws: one draw more, less or moved changes
// what a seed gives. Seed 2 shows that the randomizers share the sequence with the choice of
// bricks. Without them the level is still B and starts with R and X, but the third brick is X in
// place of Y.
TEST_F(LevelBuilderTest, TheDrawsComeInTheOrderThatPlayersLevelsDependOn) {
    struct Case {
        std::uint32_t seed;
        bool randomized;
        const char* level;
    };
    // Worked out apart from the program, with state = state * 279470273 mod 2^32 and value = state / 2^32.
    for (const Case& c : {Case{1, true, "C_Seed:1 Q Y+0+1+2 X+0+1+2"},
                          {2, true, "B_Seed:2 R X+0-1-2 Y-2+0-1"},
                          {2, false, "B_Seed:2 R X+0+1+2 X+0+1+2"},
                          {5, true, "A_Seed:5 R Y+1-2-0 X+0+1+2"},
                          {6, true, "C_Seed:6 P X+0+1+2 Y-1+2-0"},
                          {7, true, "A_Seed:1234 Q Y+1+2+0 Y-2-0+1"},
                          {4000000000, true, "C_Seed:4000000000 Q Y+0-1-2 Y+0-1-2"}}) {
        Builder().CreateLevel(c.seed, nullptr, c.randomized);
        EXPECT_EQ(Summary(), c.level);
    }
}

TEST_F(LevelBuilderTest, BricksLieEndToEndAndTheListCanBeEdited) {
    Builder().CreateLevel(2, nullptr, false);
    const LevelBrickList bricks = Placer().LevelBricks();
    EXPECT_THAT(bricks[0]->GetTransform().Position(), IsAt(10, 0, 0));
    // Brick 0 at (10, 0, 0) has its exit at (10, 1, 2), turned by 90 degrees. Brick 1 starts
    // there, and its own exit offset (0, 1, 2) now points along x as (2, 1, 0), which gives (12,
    // 2, 2). Two quarter turns make brick 2 face backwards.
    EXPECT_THAT(bricks[2]->GetTransform().Position(), IsAt(12, 2, 2));
    EXPECT_THAT(bricks[2]->GetTransform().Forward(), IsAt(0, 0, -1));

    const auto extra = Builder().InstantiateLevelBrick(*bricks[0]);
    // The brick to be replaced comes first and its replacement second. The new brick is not in the
    // list yet, so this logs an error and leaves the list as it was.
    Placer().ReplaceBrick(extra, bricks[0], true);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("The given level brick R not exist in the current list")));
    Placer().ReplaceBrick(bricks[1], extra, true);
    // A removed brick stays alive and can go back in elsewhere. The list goes from 0, extra, 2 to
    // 0, extra and then to 2, 0, extra.
    Placer().RemoveBrick(bricks[2]);
    Placer().InsertLevelBrickAtIndex(bricks[2], 0);
    // The list holds three bricks here, so index 4 lies past even the position behind the last
    // one.
    EXPECT_THROW(Placer().InsertLevelBrickAtIndex(extra, 4), OutOfRangeError);
    EXPECT_THAT(Placer().LevelBricks(), ElementsAre(bricks[2], bricks[0], extra));

    Step();
    bricks[0]->Object().SetActive(false);
    // Rebuilds the list from the placer's children. The inactive brick drops out, and the replaced
    // bricks[1] does not come back.
    Placer().GetLevelBricksInChildren();
    EXPECT_THAT(Placer().LevelBricks(), ElementsAre(bricks[2], extra));

    int placings = 0;
    const Subscription counting = Placer().OnBricksPlaced.SubscribeScoped([&] { ++placings; });
    Placer().PlaceBricks();
    // An empty list places nothing and must not raise the event, so the count stays at one.
    Placer().PlaceBricks({});
    EXPECT_EQ(placings, 1);
    // Brick 2 is first now and is turned back to the level's own direction. Had it kept its half
    // turn, its exit would lead to z = -2 rather than 2.
    EXPECT_THAT(extra->GetTransform().Position(), IsAt(10, 1, 2));
}

TEST_F(LevelBuilderTest, RandomizersTurnSwapAndMirror) {
    const char* turned = R"({"name": "a", "rotation": [0, 90, 0]})";
    // In the default space the pitch is about the object's own x axis, so an object that faces
    // along x ends up facing down.
    Randomize(R"("m_Randomization": "Rotate", "m_Rotation": [90, 0, 0], "m_ObjectsToRandomize": ["a"])", turned);
    EXPECT_THAT(Place("a").Forward(), IsAt(0, -1, 0));
    // About the world's x axis the same pitch leaves the facing alone, because the object already
    // looks along that axis.
    Randomize(
        R"("m_Randomization": "Rotate", "m_Rotation": [90, 0, 0], "m_Space": "World", "m_ObjectsToRandomize": ["a"])",
        turned);
    EXPECT_THAT(Place("a").Forward(), IsAt(1, 0, 0));

    // The four flags are a main switch followed by x, y and z, so only x is swapped here. As b
    // sits under a parent at x = 5, its world x of 1 shows that world and not local values are
    // traded. The rotations swap as well, without being asked for.
    Randomize(
        R"("m_Randomization": "Inverse", "m_Space": "World", "m_UsePositions": [true, true, false, false], "m_ObjectsToRandomize": ["a", "b"])",
        R"({"name": "a", "position": [1, 2, 3], "rotation": [0, 90, 0]}, {"position": [5], "children": [{"name": "b"}]})");
    EXPECT_THAT(Place("a").Position(), IsAt(5, 2, 3));
    EXPECT_THAT(Place("b").Position(), IsAt(1, 0, 0));
    EXPECT_THAT(Place("b").Forward(), IsAt(1, 0, 0));

    const std::string mirror =
        R"("m_Randomization": "NegativeScale", "m_UseScale": [true, true, false, false], "m_ObjectsToRandomize": ["a"])";
    const char* props =
        R"({"name": "a", "children": [{"name": "Sign", "position": [2, 1]}, {"name": "Wall", "components": {"BoxCollider3D": {}}}]})";
    // Mirroring a on x moves Sign from 2 to -2. By default Sign's own scale is flipped too, so
    // that its world scale stays positive and it does not read backwards.
    Randomize(mirror, props);
    EXPECT_THAT(Place("Sign").Position(), IsAt(-2, 1, 0));
    EXPECT_THAT(Place("Sign").WorldScale(), IsAt(1, 1, 1));
    // With the option off Sign is mirrored along with its parent, but Wall, which has a box
    // collider, still keeps a positive world scale.
    Randomize(mirror + R"(, "m_KeepPositiveWorldScale": false)", props);
    EXPECT_THAT(Place("Sign").WorldScale(), IsAt(-1, 1, 1));
    EXPECT_THAT(Place("Wall").WorldScale(), IsAt(1, 1, 1));
}

TEST_F(LevelBuilderTest, TheSwapAndTheMirrorTakeOnlyTheAxesThatTheirFlagsSelect) {
    const char* props = R"({"name": "a", "position": [1, 2, 3], "rotation": [10, 20, 30]},
                           {"name": "b", "position": [4, 5, 6], "rotation": [40, 50, 60]})";
    // Two objects always swap; each takes the other's value on the selected axes only.
    const struct {
        const char* positions;
        const char* rotations;
        Vec3 aAt, aTurned, bAt, bTurned;
    } swaps[] = {
        {"true, true, false, false", "true, false, true, false", {4, 2, 3}, {10, 50, 30}, {1, 5, 6}, {40, 20, 60}},
        {"true, false, true, false", "true, false, false, true", {1, 5, 3}, {10, 20, 60}, {4, 2, 6}, {40, 50, 30}},
        {"true, false, false, true", "true, true, false, false", {1, 2, 6}, {40, 20, 30}, {4, 5, 3}, {10, 50, 60}},
        {"false, true, true, true", "true, false, false, true", {1, 2, 3}, {10, 20, 60}, {4, 5, 6}, {40, 50, 30}},
        {"true, false, true, false", "false, true, true, true", {1, 5, 3}, {10, 20, 30}, {4, 2, 6}, {40, 50, 60}},
    };
    // In the first case a takes x = 4 from b and keeps y and z, giving (4, 2, 3), while b becomes
    // (1, 5, 6). The fourth case has the main switch for positions off, so the three axis flags
    // behind it have no effect.
    for (const auto& c : swaps) {
        SCOPED_TRACE(fmt::format("positions {}, rotations {}", c.positions, c.rotations));
        Randomize(fmt::format(R"("m_Randomization": "Inverse", "m_UsePositions": [{}], "m_UseRotations": [{}],
                                 "m_ObjectsToRandomize": ["a", "b"])",
                              c.positions, c.rotations),
                  props);
        EXPECT_THAT(Place("a").LocalPosition(), IsAt(c.aAt.x, c.aAt.y, c.aAt.z));
        EXPECT_THAT(Place("b").LocalPosition(), IsAt(c.bAt.x, c.bAt.y, c.bAt.z));
        EXPECT_THAT(Place("a").LocalEulerAngles(), IsTurnedTo(c.aTurned));
        EXPECT_THAT(Place("b").LocalEulerAngles(), IsTurnedTo(c.bTurned));
    }

    // The axis is negated and not set to a fixed value: a scale of (2, 3, 4) mirrored on x is (-2,
    // 3, 4).
    const std::pair<const char*, Vec3> mirrors[] = {{"true, true, false, false", {-2, 3, 4}},
                                                    {"true, false, true, false", {2, -3, 4}},
                                                    {"true, false, false, true", {2, 3, -4}}};
    for (const auto& [flags, scale] : mirrors) {
        Randomize(
            fmt::format(R"("m_Randomization": "NegativeScale", "m_UseScale": [{}], "m_ObjectsToRandomize": ["a"])",
                        flags),
            R"({"name": "a", "scale": [2, 3, 4]})");
        EXPECT_THAT(Place("a").LocalScale(), IsAt(scale.x, scale.y, scale.z)) << flags;
    }
}

TEST_F(LevelBuilderTest, TheActivityRandomizerGoesByTheNumberOfItsObjects) {
    // Turns a string such as "+-" into objects named "0" and "1" with that activity, runs the
    // randomizer once and returns the new states in the same notation.
    const auto after = [&](std::string_view before, bool inverse = false) {
        std::vector<std::string> names, children;
        for (const char state : before) {
            names.push_back(fmt::format("\"{}\"", names.size()));
            children.push_back(fmt::format(R"({{"name": {}, "active": {}}})", names.back(), state == '+'));
        }
        Randomize(
            fmt::format(R"("m_Randomization": "SetActive", "m_InverseSetActive": {}, "m_ObjectsToRandomize": [{}])",
                        inverse, fmt::join(names, ",")),
            fmt::format("{}", fmt::join(children, ",")));
        std::string states;
        for (const auto child : Place("Brick").Children()) states += child->Object().ActiveSelf() ? '+' : '-';
        return states;
    };
    // A single object is toggled. Two objects in different states trade them, and two in the same
    // state come out as the first active and the second not, so a pair ends with exactly one
    // active.
    for (const auto& [before, expected] :
         {std::pair{"", ""}, {"+", "-"}, {"-", "+"}, {"++", "+-"}, {"--", "+-"}, {"+-", "-+"}, {"-+", "+-"}}) {
        EXPECT_EQ(after(before), expected) << before;
    }
    // With more objects the choice is random, so only the number is checked: the inverse option
    // leaves one of four inactive.
    EXPECT_EQ(std::ranges::count(after("----", true), '+'), 3);
}

TEST_F(LevelBuilderTest, TheHarnessStepsThroughItsRangeOneLevelAtATime) {
    auto& harness = Get<LevelBuilderTesting>("Builder");
    std::vector<int> seeds;
    const Subscription noting = harness.TestTriggered.SubscribeScoped([&] { seeds.push_back(harness.CurrentSeed()); });

    harness.SetSeed(11);
    harness.SetSeed(0);
    // Both ends of the range count, so seeds 0 to 11 make 12 tests.
    EXPECT_EQ(harness.TestCount(), 12);
    // At the lower end this runs seed 0 again instead of going below it. SetSeed by itself
    // triggers nothing, so neither 11 nor 8 appears in the noted seeds.
    harness.PreviousTest();
    harness.NextTest();
    harness.SetSeed(8);
    harness.StartTest();
    // A second start during a run must not add another run, or seeds would be noted twice. The run
    // begins after the current seed, at 9, and ends by itself after 11.
    harness.StartTest();
    RunFor(0.5);
    EXPECT_TRUE(harness.IsTesting());
    RunFor(3.0);
    EXPECT_FALSE(harness.IsTesting());
    EXPECT_THAT(seeds, ElementsAre(0, 1, 9, 10, 11));
    // Each new level takes the place of the one before it, so five triggered tests leave a single
    // placer in the scene.
    EXPECT_EQ(Scene::FindComponents<LevelBrickPlacer>().size(), 1u);

    harness.ResetTest();
    EXPECT_FALSE(harness.TestStarted());
    EXPECT_FALSE(Scene::FindComponent<LevelBrickPlacer>());
}

}  // namespace
