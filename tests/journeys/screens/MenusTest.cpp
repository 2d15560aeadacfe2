/*
 * Plays through the menus for gifts, challenges, skins and settings, and checks both what the
 * screens show and what Player() holds. Most tests launch the game from a stated PlayerData and
 * follow a route on which each tap needs the screen that the one before it opened. Where the
 * moment just after a tap matters, a test taps and then runs a stated time instead of letting the
 * screen settle. Expected key counts carry on from step to step, so a changed price or gift shifts
 * the later ones too.
 */
#include "engine/platform/Url.h"
#include "engine/render/Material.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/SkinScrollRect.h"
#include "journeys/screens/ScreensTest.h"
#include "presentation/feedback/SoundEngine.h"

namespace {

using namespace Engine;
using namespace tarnwick::ZUB;
using testing::ElementsAre;
using Testing::IsTappable;
using Testing::ScreenPointOf;

class Menus : public Testing::ScreensTest {
protected:
    // Indices count from 0 in the grid's order: on GiftPage 0 is 01_Base, 1 is 02_Meadow and 2 is
    // 03_Sunset, and ChallengePage begins with 10_Neon.
    static SceneObject& Cell(const std::string& page, int index) {
        return Object(page + "/Grid").GetTransform().Child(index).Object();
    }

    // Even slots lie in the upper row and odd ones in the lower, so slot 3 is the lower row's
    // second hole.
    static SceneObject& Hole(int slot) {
        return Object(slot % 2 == 0 ? "UpperRow" : "LowerRow").GetTransform().Child(slot / 2).Object();
    }
};

TEST_F(Menus, TheTenthLevelGivesASkinAndFiveKeysThatTheScreensShowAsSoonAsTheGiftOpens) {
    Launch(PlayerData{.Level = 10});
    const Material& background = *Get<Image>("Background/Picture").GetMaterial();
    // Compares what is shown with the palette asset itself, so a recoloured skin needs no change
    // here. It takes the title and the background together, as a skin must reach both.
    const auto shows = [&](const std::string& skin) {
        const Data::ArtPalette& palette = *Data::DataManager::GetSkinByName(skin);
        return Get<Text>("Column/Title").GetColor() == palette.HUDColor &&
               background.GetColor("_ColorTop") == palette.TopBackgroundColor;
    };
    // Stops at the verdict, while the gift is still closed. Settle below then runs on until it has
    // opened.
    ASSERT_TRUE(PlayToVerdict(false));
    EXPECT_TRUE(shows("01_Base")) << "Before the gift opens";
    Settle();
    EXPECT_TRUE(IsShown("SkinReward") && IsShown("KeysReward"));
    EXPECT_EQ(Player().Keys, 5);
    EXPECT_TRUE(shows("02_Meadow"));
    EXPECT_EQ(TextOf("Column/Keys/Count"), "5");

    Push("WinCanvas/Challenges");
    EXPECT_TRUE(IsShown("ChallengeCanvas") && !IsShown("WinCanvas"));
    Push("ChallengeCanvas/Menu/Content/Close");
    EXPECT_EQ(TextOf("Column/Title"), "Level 11");

    // Unlocked on the skins page in the same sitting: it shows its preview, and a tap equips it again.
    Push("Column/Skins");
    const Transform& meadow = Cell("GiftPage", 1).GetTransform();
    EXPECT_TRUE(meadow.Find("Window/Preview")->Object().ActiveSelf() && !meadow.Find("Lock")->Object().ActiveSelf());
    TapUI(Cell("GiftPage", 0));
    EXPECT_EQ(Player().EquippedPalette, "01_Base");
    TapUI(Cell("GiftPage", 1));
    EXPECT_EQ(Player().EquippedPalette, "02_Meadow");
    EXPECT_TRUE(shows("02_Meadow"));
}

TEST_F(Menus, AGiftAfterTheLastSkinHoldsOnlyKeys) {
    // Level 90 completes a ten just as level 10 does, so a gift is due, but no skin is left to put
    // in it.
    Launch(PlayerData{.Level = 90});
    Win();
    EXPECT_TRUE(!IsShown("SkinReward") && IsShown("KeysReward"));
    EXPECT_EQ(Player().Keys, 5);
    EXPECT_EQ(Player().EquippedPalette, "01_Base");
}

TEST_F(Menus, KeysFromAVideoOpenTheFourthChallengeWhoseHintIsBoughtAndWhoseGiftComesOnce) {
    Launch(PlayerData{.Level = 5, .LastCompletedChallengeLevel = 3});
    const int price = Data::DataManager::GetKeysForChallenge(4);
    // The steps below hold only for these prices. With a price of 1 the first paid key would
    // already open the challenge, and the video's 3 keys could not pay for more than 3 holes.
    ASSERT_TRUE(price >= 2 && price <= 3);
    Push("Column/Challenges");
    Push("Row1/Fourth/Locked");

    TapUI(Hole(0));
    EXPECT_EQ(Get<Image>("HugeLock/Content/Keys").GetColor(), Color::Red());
    EXPECT_EQ(Player().KeysSpentOnLastChallengeLevel, 0);
    WaitForAd(AdType::RewardedVideo);
    TapUI("GetKeys");
    WatchAd();
    Settle();
    EXPECT_EQ(TextOf("HugeLock/Content/Keys/Count"), "3");

    // A key that is paid stays paid, and the flight of its padlock does not go on over the lock's next showing.
    TapUI(Hole(1));
    TapUI("HugeLock/Content/Close");
    Push("Row1/Fourth/Locked");
    // Hole 1 was tapped, yet the reopened lock shows hole 0 as the paid one: paid keys are
    // counted, not tied to their holes, and fill the lock from the first hole on. Hole 1's padlock
    // must be back at its origin, although its flight was cut short.
    EXPECT_FALSE(Hole(0).GetTransform().Find("Padlock")->Object().ActiveSelf());
    EXPECT_EQ(Hole(1).GetTransform().Find("Padlock")->LocalPosition(), Vec3());
    // One key is paid already, so price - 1 remain. At a price of 3 these are holes 1 and 2, and
    // no key is left over.
    for (int slot = 1; slot < price; ++slot) TapUI(Hole(slot));
    Settle();
    EXPECT_EQ(TextOf("Column/Title"), "Challenge 4");
    EXPECT_EQ(Player().Keys, 3 - price);

    Lose();
    // In a challenge the video buys its hint, which is kept under the challenge's number. The skip
    // button is gone once the hint is owned.
    TapUI("LoseCanvas/Skip");
    WatchAd();
    Settle();
    EXPECT_THAT(Player().ChallengesHints, ElementsAre(4));
    EXPECT_FALSE(IsShown("Column/Skip"));

    for (const char* replay : {"Row1/Fourth/Completed", ""}) {
        Win();
        EXPECT_EQ(IsShown("SkinReward"), *replay != 0);
        // The same figure holds for both wins: 3 - price were left, the first win adds 5, and the
        // replay adds none.
        EXPECT_EQ(Player().Keys, 8 - price);
        EXPECT_EQ(Player().EquippedPalette, "10_Neon");
        Push("WinCanvas/Next");
        // With four beaten, the fifth is next and can be opened with keys, the sixth waits for it,
        // and the ninth is further off still.
        EXPECT_TRUE(IsShown("Row2/First/Locked") && IsShown("Row2/Second/Unplayable") &&
                    IsShown("Row3/First/Unreachable"));
        EXPECT_THAT(TextOf("Content/Progress"), testing::HasSubstr("10%"));
        if (*replay) Push(replay);
    }
}

TEST_F(Menus, AKeyFromTheWellIsCountedWhenItReachesTheCounterWhichThenLeaves) {
    Launch(PlayerData{.Level = 5});
    const RectTransform& counter = Object("Column/Keys").GetRectTransform();
    const Transform& flying = Object("ImageSpawner").GetTransform();
    // The resting place, noted before the counter slides in, to compare with where it ends.
    const Vec2 place = counter.AnchoredPosition();

    Player().GainKeys(1, Vec3());
    // Late enough for the key to be almost at the counter, yet before it lands, so the count must
    // still be 0.
    RunFor(1.25);
    EXPECT_TRUE(Get<Canvas>("Column/Keys").Enabled());
    EXPECT_EQ(TextOf("Column/Keys/Count"), "0");
    const Vec2 icon = Object("Column/Keys/Icon").GetTransform().Position();
    // The tolerance is a tenth of the icon's distance from the origin: 50 for an icon at (400,
    // 300).
    EXPECT_LT(glm::distance(Vec2(flying.Child(0).Position()), icon), 0.1f * glm::length(icon));

    RunFor(1.5);
    EXPECT_EQ(TextOf("Column/Keys/Count"), "1");
    EXPECT_EQ(flying.ChildCount(), 0);
    // The counter is hidden by switching off its canvas, while its object stays active.
    EXPECT_FALSE(Get<Canvas>("Column/Keys").Enabled());
    EXPECT_TRUE(counter.Object().ActiveSelf()) << "Or it would miss the next key";
    EXPECT_EQ(counter.AnchoredPosition(), place);
}

TEST_F(Menus, ANegativeKeyCountOpensNothing) {
    Launch(PlayerData{.Level = 5});
    // A check that only asks whether the count differs from zero would let this purchase through.
    // The count staying at -1 shows that nothing was spent.
    Player().Keys = -1;
    Push("Column/Challenges");
    Push("Row1/First/Locked");
    TapUI(Hole(0));
    EXPECT_EQ(Player().Keys, -1);
}

TEST_F(Menus, SkinPagesAreFlickedAndOnlyATapOnAnUnlockedSkinEquipsIt) {
    Launch(PlayerData{.Level = 25, .UnlockedPalettes = {"10_Neon"}});
    const auto page = [] { return Get<UI::SkinScrollRect>("Pages").HorizontalNormalizedPosition(); };
    const auto drag = [&](float pixels, int frames) {
        // On the second page the gift cell has scrolled off to the left, so 500 pixels are added
        // to bring the finger back onto the screen. On the first page page() is 0 and nothing is
        // added.
        const Vec2 from = ScreenPointOf(Cell("GiftPage", 1)) + Vec2(page() * 500.f, 0.f);
        Drag(from, from + Vec2(pixels, 0.f), frames);
        RunFor(1.0);
    };
    Push("Column/Skins");
    // Level 25 is past the gifts of levels 10 and 20, so cell 2 is unlocked while cell 3 is still
    // locked, and this tap must change nothing.
    TapUI(Cell("GiftPage", 3));
    // Sixty frames make this a slow drag, which falls back to its page. The same 80 pixels in four
    // frames, further down, are a flick and turn it. The drag starts on an unlocked skin and must
    // not count as a tap on it.
    drag(-80.f, 60);
    EXPECT_NEAR(page(), 0.f, 1e-3f);
    EXPECT_EQ(Player().EquippedPalette, "01_Base");
    TapUI(Cell("GiftPage", 2));
    EXPECT_EQ(Player().EquippedPalette, "03_Sunset");

    drag(-80.f, 4);
    EXPECT_NEAR(page(), 1.f, 1e-3f);
    TapUI(Cell("ChallengePage", 0));
    EXPECT_EQ(Get<Text>("Column/Title").GetColor(), Data::DataManager::GetSkinByName("10_Neon")->HUDColor);
    // The equipped skin's cell is marked by its colour, so it must differ from that of the skin
    // equipped before.
    EXPECT_NE(Cell("ChallengePage", 0).GetComponent<Image>()->GetColor(),
              Cell("GiftPage", 2).GetComponent<Image>()->GetColor());
    drag(80.f, 4);
    EXPECT_NEAR(page(), 0.f, 1e-3f);
}

TEST_F(Menus, TheSkinsMenuEndsInItsPlaceWhenOpenedAgainWhileItSlides) {
    Launch(PlayerData{.Level = 5});
    const RectTransform& sheet = Object("SkinCanvas/Sheet").GetRectTransform();
    const Vec2 place = sheet.AnchoredPosition();
    TapUI("Column/Skins");
    RunFor(0.28);
    Tap(ScreenPointOf(Object("Sheet/Close"), {0.5f, 0.9f}));
    // These two assertions prove the set-up: the close button took the tap, and the sheet was
    // caught short of its place. Otherwise the last check could pass without any slide having been
    // cut off.
    ASSERT_FALSE(IsShown("SkinCanvas"));
    ASSERT_NE(sheet.AnchoredPosition(), place);
    Push("Column/Skins");
    EXPECT_EQ(sheet.AnchoredPosition(), place);
}

TEST_F(Menus, EachSettingSurvivesARestart) {
    RunEarlierLaunch([&] {
        EnterGame(PlayerData{.Level = 5});
        Push("Column/Settings");
        EXPECT_FALSE(IsShown("GameCanvas"));
        for (const char* item : {"Sound", "Vibration", "Hints"}) TapUI(std::string("Content/") + item);
    });
    // Launched without player data, so the settings can only come from what the earlier launch
    // saved.
    Launch();
    EXPECT_FALSE(Player().SoundEnabled || Player().HapticsEnabled || Player().HintsEnabled);
    EXPECT_FALSE(Wendle::Sound::SoundEngine::SoundEnabled());
    Push("Column/Settings");
    EXPECT_EQ(TextOf("Hints/Switch/State"), "Off");
    // The knob's position is measured from the middle of its switch, so off lies below zero.
    EXPECT_LT(Object("Hints/Switch/Knob").GetRectTransform().AnchoredPosition().x, 0.f);
    Push("Content/Sound");
    EXPECT_TRUE(Wendle::Sound::SoundEngine::SoundEnabled());
    Push("SettingsCanvas/Menu/Content/Close");
    EXPECT_TRUE(IsTappable(Object("Column/Retry")));
}

TEST_F(Menus, ConsentWithdrawnInTheSettingsEndsTheAnalyticsAtOnce) {
    Launch(PlayerData{.Level = 4});
    // Shows that events are logged while consent stands. Without this, the comparison at the end
    // would also hold for analytics that never ran.
    ASSERT_THAT(Testing::LoggedEvents(), testing::Contains("session_start"));
    Push("Column/Settings");
    Push("Content/Privacy");
    Push("Rows/Analytics/Top/Switch");
    Push("ConfirmButton");
    Push("SettingsCanvas/Menu/Content/Close");

    // Taken after the withdrawal, so that events logged on the way through the settings do not
    // count.
    const std::vector<std::string> before = Testing::LoggedEvents();
    Win();
    EXPECT_EQ(Testing::LoggedEvents(), before);
}

TEST_F(Menus, NoButtonWorksWhileAScreenIsChanging) {
    Launch(PlayerData{.Level = 5});
    TapUI("Column/Settings");
    // Follows the first tap with no wait, so it falls while the settings are still opening.
    Tap(ScreenPointOf(Object("Column/Skins")));
    Settle();
    EXPECT_FALSE(IsShown("SkinCanvas"));
}

TEST_F(Menus, ALinkButtonOpensItsAddress) {
    Start();
    std::string opened;
    // The subscription lasts as long as this object. It is declared after the string it writes to,
    // and so is destroyed before it.
    const auto listening = Url::OnOpened.SubscribeScoped([&](const std::string& url) { opened = url; });
    LoadObjects(R"([{"name": "Screen", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}}, "children": [
        {"name": "Link", "rect": {}, "components": {"Image": {}, "Button": {}, "URLButton": {"m_URL": "http://127.0.0.1/"}}}
    ]}])");
    TapObject("Link");
    EXPECT_EQ(opened, "http://127.0.0.1/");
}

}  // namespace
