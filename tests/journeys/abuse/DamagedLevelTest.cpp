/*
 * Feeds the game a level file of broken bytes and checks that it logs the file's name, keeps its
 * screens usable and plays a substitute level that can be won.
 */
#include "engine/core/Random.h"
#include "journeys/screens/ScreensTest.h"

namespace {

using namespace Engine;
using namespace tarnwick::ZUB;
using testing::Contains;
using testing::HasSubstr;
using namespace std::literals;

using DamagedLevel = Testing::ScreensTest;

TEST_F(DamagedLevel, ALevelThatCannotBeReadIsLoggedAndPlayedAsAMissingOne) {
    Start();
    // The sv suffix keeps the zero byte and what follows it; as a plain C string the content would
    // end after two bytes.
    WriteAsset("game/levels/Level_37.level", "\xff\xfe\0| a a |\nbatch a=[<\x80"sv);
    EnterGame(PlayerData{.Level = 37});
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Level_37.level")));
    EXPECT_EQ(TextOf("Column/Title"), "Level 37");
    EXPECT_TRUE(IsShown("Column/Retry") && IsShown("Column/Skins") && IsShown("Column/Challenges"));

    Push("Column/Retry");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Level_37.level")));
    EXPECT_EQ(TextOf("Column/Title"), "Level 37");

    // The stand-in that a level of this number without a file gets.
    RandomGenerator random(37);
    // The order of the draws matters: the first picks the substitute's number, the second decides
    // whether it is mirrored.
    const Levels::LevelPlan plan = Levels::LoadLevelPlan(
        "Level_" + std::to_string(random.Range(GameController::FIRST_SUBSTITUTE, Data::DataManager::LEVEL_MAX + 1)));
    const auto moves = Authoring::IntendedMoves(random.Value() > 0.5f ? plan.Mirrored() : plan);
    ASSERT_TRUE(Authoring::AutoPlayer([this] { Step(); }).Play(moves).Won());
    Settle();
    EXPECT_TRUE(IsShown("WinCanvas"));
    EXPECT_EQ(Player().Level, 38);
}

}  // namespace
