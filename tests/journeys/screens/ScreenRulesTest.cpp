/*
 * Checks rules the screens must keep under awkward timing and input: touch locks, presses, page
 * snapping, slides that overlap, and whether texts and the well can be seen. Some tests launch the
 * game from a stated PlayerData, while others load a small scene from inline JSON, so that the
 * expected numbers follow from values written beside them. The tests of what can be seen bring
 * world points and interface rectangles into screen pixels before comparing them. Several
 * assertions in mid-test only confirm that the awkward moment was really hit.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/ScrollRect.h"
#include "game/play/Arena.h"
#include "game/play/InGamePiece.h"
#include "game/ui/ChallengeCanvas.h"
#include "game/ui/ChallengeHugeLockScene.h"
#include "game/ui/PointerUpDownButton.h"
#include "game/ui/SkinScrollRect.h"
#include "journeys/screens/ScreensTest.h"

namespace {

using namespace Engine;
using namespace tarnwick::ZUB;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsTappable;
using Testing::ScreenPointOf;
using UI::UIController;

using ScreenRules = Testing::ScreensTest;

/// The ratio of the lighter colour's relative luminance to the darker's, each plus 0.05: 1 for equal colours, 21 for
/// black on white. Large text wants 3 or more.
float Contrast(Color32 a, Color32 b) {
    const auto luminance = [](Color32 pixel) {
        const auto channel = [](std::uint8_t value) {
            const float c = static_cast<float>(value) / 255.f;
            // Turns an sRGB value back into linear light, where luminance adds up: 128 becomes
            // about 0.216, not 0.5.
            return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        };
        // The weights add up to 1, so a grey has the luminance of its channel. Grey 128 on black
        // then gives (0.216 + 0.05) / 0.05, about 5.3.
        return 0.2126f * channel(pixel.r) + 0.7152f * channel(pixel.g) + 0.0722f * channel(pixel.b);
    };
    const float first = luminance(a), second = luminance(b);
    // Taking the larger over the smaller makes the order of the arguments irrelevant, and the
    // added 0.05 keeps the divisor above zero for black.
    return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

TEST_F(ScreenRules, TouchesReturnOnlyWhenTheLastLockIsGone) {
    Launch(PlayerData{.Level = 5});
    const auto tappable = [] { return IsTappable(Object("Column/Retry")); };
    // Removing a lock that nobody holds does nothing. In particular, it does not use up the
    // removal of a later lock.
    UIController::RemoveLock("Unheld");
    EXPECT_TRUE(tappable());

    UIController::AddLock("A");
    UIController::AddLock("B");
    UIController::RemoveLock("A");
    EXPECT_FALSE(tappable());
    UIController::RemoveLock("B");
    EXPECT_TRUE(tappable());

    // Locks are held by name and not counted: adding "A" twice leaves one lock, and a single
    // removal frees the screen. Two holders must therefore use different names.
    UIController::AddLock("A");
    UIController::AddLock("A");
    UIController::RemoveLock("A");
    EXPECT_TRUE(tappable());
}

TEST_F(ScreenRules, APressSinksAndShrinksTheButtonUntilItsReleaseUnlessItIsOff) {
    Start();
    LoadObjects(R"([{"name": "Sounds", "components": {"SoundEngine": {"m_EventEnumerator": "game/sounds/Table"}}},
        {"name": "Screen", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}}, "children": [
        {"name": "Press", "rect": {"size": [300, 300]}, "components": {"Image": {},
            "PointerUpDownButton": {"m_TransformToMove": "Face", "m_Translation": 10, "m_Scale": 0.1}},
         "children": [{"name": "Face", "rect": {"position": [0, 40], "size": [100, 100]}}]}
    ]}])");
    auto& button = Get<UI::PointerUpDownButton>("Press");
    const RectTransform& face = Object("Press/Face").GetRectTransform();
    std::vector<std::string> events;
    button.OnPointerDown.Subscribe(&button, [&] { events.push_back("down"); });
    button.OnPointerUp.Subscribe(&button, [&] { events.push_back("up"); });
    button.OnPointerClick.Subscribe(&button, [&] { events.push_back("click"); });
    // Only the face moves under a press. The button around it stays where it is, so this point
    // serves for the release and the later tap too.
    const Vec2 middle = ScreenPointOf(button.Object());

    Press(middle);
    // The face sinks by m_Translation, 40 - 10 = 30, and shrinks by m_Scale, 1 - 0.1 = 0.9.
    EXPECT_EQ(face.AnchoredPosition(), Vec2(0.f, 30.f));
    EXPECT_NEAR(face.LocalScale().x, 0.9f, 1e-6f);
    EXPECT_NEAR(face.LocalScale().y, 0.9f, 1e-6f);
    Release(middle);
    EXPECT_EQ(face.AnchoredPosition(), Vec2(0.f, 40.f));
    EXPECT_EQ(face.LocalScale(), Vec3(1.f));
    EXPECT_THAT(events, ElementsAre("down", "up", "click"));

    button.SetInteractable(false);
    Tap(middle);
    EXPECT_EQ(face.AnchoredPosition(), Vec2(0.f, 40.f));
    // Still the three events from before: switched off, the button reports neither the press nor
    // the release.
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(ScreenRules, TheChallengeMenuTellsHowFarThePlayerHasComeAlongAnEasedCurve) {
    Launch(PlayerData{.Level = 5});
    Push("Column/Challenges");
    // The figures agree with (1 - cos(pi * beaten / 20)) / 2, rounded to whole percents: 4 of 20
    // gives 0.095 and shows 10, and 15 gives 0.854 and shows 85. The first win already shows 1.
    for (const auto& [beaten, percent] : {std::pair{0, 0}, {1, 1}, {3, 5}, {4, 10}, {10, 50}, {15, 85}, {20, 100}}) {
        Player().LastCompletedChallengeLevel = beaten;
        // Shown anew for each count, so that the menu writes its text from the changed player
        // data.
        static_cast<UI::BaseCanvas&>(Get<UI::ChallengeCanvas>("ChallengeCanvas")).Show();
        // The leading space matters: without it, an expected 5% would also be found in 85%.
        EXPECT_THAT(TextOf("Content/Progress"), HasSubstr(" " + std::to_string(percent) + "%")) << beaten;
    }
    EXPECT_TRUE(IsShown("Row5/Fourth/Completed"));
}

TEST_F(ScreenRules, AChallengeOpensUnderAWhiteFadeThatTakesNoTouches) {
    Launch(PlayerData{.Level = 5, .LastCompletedChallengeLevel = 1});
    // The whole price is paid beforehand, so the challenge stands as playable and opens at a tap
    // without its lock.
    Player().KeysSpentOnLastChallengeLevel = Data::DataManager::GetKeysForChallenge(2);
    Push("Column/Challenges");
    TapUI("Row1/Second/Playable");
    // The level is swapped between 0.45 and 0.55 seconds after the tap: here the old title still
    // stands, and the next look finds the new one. Touches stay locked on both sides of the swap.
    RunFor(0.45);
    EXPECT_EQ(TextOf("Column/Title"), "Level 5");
    EXPECT_FALSE(IsTappable(Object("Content/Close")));
    RunFor(0.1);
    EXPECT_EQ(TextOf("Column/Title"), "Challenge 2");
    EXPECT_THAT(UIController::Locks(), testing::Contains("BlackFadeIn"));
    // Waits for every lock to go, not just the fade's, since any one of them would keep the button
    // below from taking touches.
    ASSERT_TRUE(RunUntil([] { return UIController::Locks().empty(); }, 0.6));
    EXPECT_TRUE(IsTappable(Object("Column/Retry")));
}

TEST_F(ScreenRules, ALockOfMoreThanEightHolesIsRefusedAndLeavesTheHolesAsTheyWere) {
    Launch(PlayerData{.Level = 5});
    Push("Column/Challenges");
    Push("Row1/First/Locked");
    const auto shownHoles = [] {
        int count = 0;
        for (const char* row : {"UpperRow", "LowerRow"}) {
            // Each active hole adds 1, over two rows of four.
            for (int hole = 0; hole < 4; ++hole) count += Object(row).GetTransform().Child(hole).Object().ActiveSelf();
        }
        return count;
    };
    const int before = shownHoles();
    // Nine is the smallest count that the two rows cannot hold. The refusal must come before any
    // hole is switched on or off.
    Get<UI::ChallengeHugeLockScene>("HugeLock").Initialize(1, 0, 9);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("more than 8 locks")));
    EXPECT_EQ(shownHoles(), before);
}

TEST_F(ScreenRules, AReleasedRollOfPagesSnapsToTheNearestPageOrAFlickToTheNextOne) {
    Start();
    // The roll's anchors span three widths of the view, so its pages A, B and C rest at the
    // normalized positions 0, 0.5 and 1.
    LoadObjects(R"([{"name": "Screen", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}}, "children": [
        {"name": "Pages", "rect": {"size": [300, 300]},
         "components": {"Image": {}, "RectMask": {}, "SkinScrollRect": {"content": "Roll", "vertical": false,
             "m_PageIndicator": "Dots", "m_ActivePageColor": "#ff0000", "m_InactivePageColor": "#0000ff"}},
         "children": [{"name": "Roll", "rect": {"anchors": [0, 0, 3, 1], "size": [0, 0]},
                       "children": [{"name": "A", "rect": {}}, {"name": "B", "rect": {}}, {"name": "C", "rect": {}}]}]},
        {"name": "Dots", "rect": {}, "children": [{"name": "DotA", "rect": {}, "components": {"Image": {}}},
            {"name": "DotB", "rect": {}, "components": {"Image": {}}}, {"name": "DotC", "rect": {}, "components": {"Image": {}}}]}
    ]}])");
    ScrollRect& pages = Get<UI::SkinScrollRect>("Pages");
    // Released at rest, 0.3 goes to 0.5, which is 0.2 away, and not to 0, which is 0.3 away. At a
    // speed of 900 the direction decides instead, by one page at most: from 0.3 to 0.5 or 0. A
    // speed of 700 is too slow for a flick, so 0.6 falls back to 0.5. From 0.9 a flick onward
    // stops at 1, the last page.
    struct Release {
        float position, speed, page;
    };
    // A negative speed moves the content left, towards the later pages.
    for (const Release& release :
         {Release{0.3f, 0.f, 0.5f}, Release{0.3f, -900.f, 0.5f}, Release{0.3f, 900.f, 0.f}, Release{0.6f, -900.f, 1.f},
          Release{0.6f, 900.f, 0.5f}, Release{0.6f, -700.f, 0.5f}, Release{0.9f, -900.f, 1.f}}) {
        pages.SetNormalizedPosition({release.position, 0.f});
        // The drag's start and end are called directly with the speed set between them, so each
        // case has an exact speed that a simulated finger could not promise.
        pages.OnBeginDrag({});
        pages.SetVelocity({release.speed, 0.f});
        pages.OnEndDrag({});
        RunFor(0.3);
        EXPECT_NEAR(pages.HorizontalNormalizedPosition(), release.page, 1e-4f)
            << release.position << " at " << release.speed;
        EXPECT_EQ(Get<Image>(release.page == 1.f  ? "DotC"
                             : release.page > 0.f ? "DotB"
                                                  : "DotA")
                      .GetColor(),
                  Color::Red());
    }
}

TEST_F(ScreenRules, SlidesThatOverlapStillLeaveTheCounterAndTheSideButtonsInTheirPlaces) {
    Launch(PlayerData{.Level = 5});
    const RectTransform& counter = Object("Column/Keys").GetRectTransform();
    const RectTransform& skins = Object("Column/Skins").GetRectTransform();
    const Vec2 counterPlace = counter.AnchoredPosition();
    const Vec2 skinsPlace = skins.AnchoredPosition();

    Player().GainKeys(1, Vec3());
    RunFor(0.3);
    // Comes while the counter is still busy with the first key. A slide that took its current
    // position for its resting place would leave the counter displaced.
    Player().GainKeys(1, Vec3(1.f, 0.f, 0.f));
    RunFor(4.0);
    EXPECT_EQ(TextOf("Column/Keys/Count"), "2");
    EXPECT_EQ(counter.AnchoredPosition(), counterPlace);
    EXPECT_FALSE(Get<Canvas>("Column/Keys").Enabled());

    // A gift's keys have no place to fly from: the count changes at once, and the counter stays hidden.
    Player().GainKeys(5);
    EXPECT_EQ(TextOf("Column/Keys/Count"), "7");
    EXPECT_FALSE(Get<Canvas>("Column/Keys").Enabled());

    // The second retry comes as soon as the set-up takes touches again, while the side buttons still slide in.
    TapUI("Column/Retry");
    EXPECT_FALSE(IsTappable(Object("Column/Settings"))) << "The skip button is on its way in";
    ASSERT_TRUE(RunUntil([] { return UIController::Locks().empty(); }));
    // Confirms that the side buttons are still on their way. From rest, the second retry would not
    // overlap anything.
    ASSERT_NE(skins.AnchoredPosition(), skinsPlace);
    TapUI("Column/Retry");
    Settle();
    EXPECT_EQ(skins.AnchoredPosition(), skinsPlace);
}

TEST_F(ScreenRules, InEverySkinTheTitleAndTheLineStandOutFromWhatLiesBehindThem) {
    constexpr float LEGIBLE = 3.f;
    Launch(PlayerData{.Level = 33});
    const Camera& camera = *Camera::Main();
    Bitmap screen;
    // Captures the bitmap by reference, so each call reads the picture taken last.
    const auto pixel = [&](Vec2 point) { return screen.At(FloorToInt(point.x), FloorToInt(point.y)); };
    const auto pixelAt = [&](Vec3 world) { return pixel(Vec2(camera.WorldToScreenPoint(world))); };
    const SceneObject& title = Object("Column/Title");
    for (const auto method :
         {Data::ArtPalette::PaletteUnlockMethod::Gift, Data::ArtPalette::PaletteUnlockMethod::Challenge,
          Data::ArtPalette::PaletteUnlockMethod::Hidden}) {
        for (const Ref<Data::ArtPalette>& skin : Data::DataManager::GetSkinsByUnlockMethod(method)) {
            // Equipped directly through the player, so a skin need not be unlocked to be measured.
            Player().EquipPalette(skin->Name());
            // Time must run before the picture is read, or it would still show the skin before.
            RunFor(0.2);
            screen = Graphics::ReadScreen();
            // Beside the words and above and below them, where only the background is drawn.
            for (const Vec2& side : {Vec2(0.02f, 0.5f), Vec2(0.98f, 0.5f), Vec2(0.5f, 1.1f), Vec2(0.5f, -0.1f)}) {
                // The skin's own text colour is used instead of a pixel of the title, which could
                // be a blend at a letter's edge.
                EXPECT_GE(Contrast(skin->HUDColor, pixel(ScreenPointOf(title, side))), LEGIBLE) << skin->Name();
            }
            // The line is dotted: its best-drawn point against the well just below it.
            const Vec3 line = Arena::Center()->Position();
            const Color32 below = pixelAt(line - Vec3(0.f, 0.6f, 0.f));
            float drawn = 0.f;
            for (float x = -1.5f; x <= 1.5f; x += 0.05f) {
                drawn = std::max(drawn, Contrast(pixelAt(line + Vec3(x, 0.f, 0.f)), below));
            }
            EXPECT_GE(drawn, LEGIBLE) << skin->Name();
        }
    }
}

TEST_F(ScreenRules, TheBarFillsATickALevelAndTheChallengeButtonWaitsForTheFirstKey) {
    Launch(PlayerData{.Level = 9});
    Win();
    const Transform& ticks = Object("Ticks").GetTransform();
    const auto colorOf = [&](int tick) { return ticks.Child(tick).Object().GetComponent<Image>()->GetColor(); };
    // Ticks are compared with the first one, not with a fixed colour. After level 9, ticks 0 to 8
    // match and tick 9, the tenth, does not.
    for (int tick = 1; tick < 9; ++tick) EXPECT_EQ(colorOf(tick), colorOf(0)) << tick;
    EXPECT_NE(colorOf(9), colorOf(0));
    EXPECT_FALSE(IsTappable(Object("WinCanvas/Challenges")));

    WaitForAd(AdType::Interstitial);
    TapObject("WinCanvas/Next");
    if (Testing::IsAdOnScreen()) CloseAd();
    Settle();
    // Without a place to fly from, the key counts at once, so the win screen that follows already
    // finds it.
    Player().GainKeys(1);
    Win();
    EXPECT_EQ(colorOf(9), colorOf(0));
    EXPECT_TRUE(IsTappable(Object("WinCanvas/Challenges")));
}

TEST_F(ScreenRules, TwoQuickTapsOnASwitchTurnItBackAndSaveItTwice) {
    Launch(PlayerData{.Level = 5});
    Push("Column/Settings");
    const RectTransform& knob = Object("Hints/Switch/Knob").GetRectTransform();
    const Vec2 on = knob.AnchoredPosition();
    TapUI("Content/Hints");
    // Long enough for the setting and its word to have changed, but short enough for the second
    // tap to catch the knob while it slides.
    RunFor(0.1);
    EXPECT_FALSE(Player().HintsEnabled);
    EXPECT_EQ(TextOf("Hints/Switch/State"), "Off");
    TapUI("Content/Hints");
    EXPECT_TRUE(Player().HintsEnabled);
    EXPECT_EQ(TextOf("Hints/Switch/State"), "On");
    RunFor(0.4);
    // The second slide must end at the place noted at rest, not at one worked out from where it
    // was interrupted.
    EXPECT_EQ(knob.AnchoredPosition(), on);
}

/// The parameter is the screen's size in pixels.
class WinScreen : public Testing::ScreensTest, public testing::WithParamInterface<Vec2i> {};

TEST_P(WinScreen, ItsBarAndButtonsLeaveTheBottomRowOfTheSolvedWellInView) {
    m_Options.size = GetParam();
    // Six cells wide, so that the well reaches under the gift at the bar's end.
    Launch(PlayerData{.Level = 98, .IsEligibleToChallenge = true});
    Win();
    ASSERT_TRUE(IsShown("WinCanvas"));
    // Measured only once the win screen is up, in the same screen pixels as the block corners
    // below.
    std::vector<std::pair<std::string, Rect>> controls;
    for (const char* path : {"GiftBar/Bar", "GiftBar/Badge", "GiftBar/Gift", "WinCanvas/Next", "WinCanvas/Challenges"})
        controls.emplace_back(path, RectUtility::ScreenRect(Object(path).GetRectTransform()));

    // Each block as it is drawn, in the world.
    std::vector<PieceBlock::Square> blocks;
    for (const auto& piece : Scene::FindComponents<InGamePiece>()) {
        // Hints and pieces not in the scene are no part of the solved pile, and would distort both
        // the floor and the count.
        if (piece->IsHint() || !piece->IsInScene()) continue;
        for (const PieceBlock& block : piece->Blocks())
            blocks.push_back({block.BlockObject->Position(), block.Drawn().halfAxis});
    }
    // The minimum of an empty range is undefined, so this must stop the test before the next line.
    ASSERT_FALSE(blocks.empty());
    // The centre of the lowest block. With blocks one unit apart, the limit of 1.5 above it takes
    // in the rows at 0 and 1, which make up the bottom cells, and leaves out the one at 2.
    const float floor = std::ranges::min(blocks, {}, [](const auto& block) { return block.center.y; }).center.y;
    int bottomRow = 0;
    for (const PieceBlock::Square& block : blocks) {
        // A cell is two blocks high.
        if (block.center.y > floor + 1.5f) continue;
        ++bottomRow;
        for (const Vec2i& corner :
             {PieceBlock::BOTTOM_LEFT, PieceBlock::BOTTOM_RIGHT, PieceBlock::TOP_LEFT, PieceBlock::TOP_RIGHT}) {
            // All four corners are tested, so that a control covering just a block's edge is
            // caught as well.
            const Vec2 point(Camera::Main()->WorldToScreenPoint(block.GetCorner(corner)));
            for (const auto& [path, rect] : controls)
                EXPECT_FALSE(rect.Contains(point)) << path << " hides " << point.x << ", " << point.y;
        }
    }
    // At least 24 blocks must have been checked. Fewer would mean that part of the bottom row was
    // missed and the loop had proved too little.
    EXPECT_GE(bottomRow, 6 * 4) << "Six cells of two by two blocks";
}

INSTANTIATE_TEST_SUITE_P(Sizes, WinScreen, testing::Values(Vec2i{540, 960}, Vec2i{1080, 2340}, Vec2i{1280, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
