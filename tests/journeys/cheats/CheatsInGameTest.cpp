/*
 * Runs the game with the cheat menu registered beside it and works the menu as a tester would, by
 * taps and keys. The tests open the panel, use its rows, close it and then look at the game for
 * the effect. Two further tests cover a playtest build, where the menu must not exist, and a menu
 * loaded without the game around it.
 */
#include "debug/cheats/Register.h"
#include "debug/cheats/menu/CheatMenuCanvas.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Image.h"
#include "journeys/screens/ScreensTest.h"
#include "mobile/core/BuildSettings.h"

namespace {

using namespace Engine;
using namespace tarnwick::ZUB;
using Kestrune::Cheats::CheatMenuCanvas;
using Testing::IsTappable;

class CheatsInGameTest : public Testing::ScreensTest {
protected:
    // The game and its cheats are registered together, because the menu's rows act on the game's
    // own objects.
    CheatsInGameTest() : ScreensTest({tarnwick::ZUB::Register, Kestrune::Cheats::RegisterInGame}) {}

    static PlayerData AtLevel(int level) {
        PlayerData save;
        save.Level = level;
        return save;
    }

    void OpenMenu() {
        // A tap near the corner of the screen opens the menu; the short run lets the panel appear
        // before it is checked.
        Tap({10.f, 950.f});
        RunFor(0.2);
        ASSERT_TRUE(CheatMenuCanvas::Instance()->IsOpen());
    }

    void CloseMenu() {
        PressKey(Key::Escape);
        RunFor(0.2);
        ASSERT_FALSE(Object("CheatMenu/Panel").ActiveSelf());
    }
};

TEST_F(CheatsInGameTest, ATesterSelectsALevelAndUnlocksEverything) {
    Launch(AtLevel(5));
    OpenMenu();
    std::vector<std::string> names;
    for (const auto row : Object("Card/List/Viewport/Content").GetTransform().Children()) {
        names.push_back(row->GetComponentInChildren<Text>()->GetText());
    }
    // ElementsAre also fixes the order, so a new cheat, a renamed one or a different sorting fails
    // here.
    EXPECT_THAT(names,
                testing::ElementsAre("Active Following Hand", "Cheats : Show hidden elements", "Enable ambience sounds",
                                     "Select level", "Unlock all challenges", "Unlock all skins"));
    EXPECT_THAT(Testing::TextFaults(), testing::IsEmpty());

    TapUI("Select level/Value");
    // The one digit of level 5 has to go first, or typing would give 557 instead of 57.
    PressKey(Key::Backspace);
    Type("57");
    PressKey(Key::Return);
    TapUI("Unlock all skins/Apply");
    TapUI("Unlock all challenges/Apply");
    CloseMenu();

    EXPECT_EQ(TextOf("GameCanvas/Column/Title"), "Level 57");
    EXPECT_EQ(Player().LastCompletedChallengeLevel, Data::DataManager::CHALLENGE_MAX);
    for (int i = 0; i < Data::DataManager::SkinCount(); ++i) {
        const auto skin = Data::DataManager::GetSkinByIndex(i);
        // Checks both directions: a skin with any other unlock method must now be unlocked, and a
        // hidden one must have stayed locked.
        EXPECT_EQ(skin->Unlocked, skin->UnlockMethod != Data::ArtPalette::PaletteUnlockMethod::Hidden) << skin->Name();
    }
    Settle();
    Win();
}

TEST_F(CheatsInGameTest, TheSwitchesShowTheHandHideTheHudAndMuteTheAmbience) {
    Launch(AtLevel(5));
    const auto& hand = Get<Image>("Finger/Hand");
    const auto mixer = Assets::Load<AudioMixer>("cheats/audio/Mixer");
    const Vec2 finger(200.f, 600.f);
    Press(finger);
    // Before the switch is used, a press must leave the hand's image off; this is what the later
    // check is compared with.
    EXPECT_FALSE(hand.Enabled());
    Release(finger);
    EXPECT_TRUE(IsTappable(Object("Column/Settings")));

    OpenMenu();
    TapUI("Active Following Hand/Switch");
    TapUI("Cheats : Show hidden elements/Switch");
    TapUI("Enable ambience sounds/Switch");
    CloseMenu();
    Press(finger);
    RunFor(0.3);
    EXPECT_TRUE(hand.Enabled());
    EXPECT_LT(glm::distance(Vec2(Object("Finger").GetTransform().Position()), finger), 0.5f);
    Release(finger);
    EXPECT_FALSE(IsTappable(Object("Column/Settings")));
    // The mixer's volume is in decibels, where -80 is as good as silent.
    EXPECT_EQ(mixer->GetFloat("AmbienceVolume"), -80.f);

    OpenMenu();
    // The second tap on the same switch brings the HUD back; without it the settings button could
    // not be pushed.
    TapUI("Cheats : Show hidden elements/Switch");
    CloseMenu();
    Push("Column/Settings");
    EXPECT_TRUE(IsShown("SettingsCanvas"));
}

TEST_F(CheatsInGameTest, APlaytestBuildHasNoMenuAndNothingThatServesIt) {
    Start();
    // Has to be set between Start and EnterGame, so that the game already finds it when its scene
    // loads.
    Kestrune::MobileToolkit::BuildSystem::BuildSettings::GetSettings()->IsPlaytestBuild = true;
    EnterGame(AtLevel(5));
    EXPECT_FALSE(Scene::FindObject("CheatMenu"));
    EXPECT_FALSE(Scene::FindObject("FollowingHand"));
}

TEST_F(CheatsInGameTest, CheatsDoNothingWithoutTheirManagers) {
    Start();
    // Loads the menu's template alone, so its controls find no game to act on and must do nothing
    // without logging an error.
    LoadObjects(R"([{"template": "cheats/CheatMenu"}])");
    Step();
    OpenMenu();
    for (const char* control : {"Active Following Hand/Switch", "Enable ambience sounds/Switch", "Select level/Apply",
                                "Unlock all skins/Apply", "Unlock all challenges/Apply"}) {
        TapUI(control);
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
