/*
 * Checks interface parts that react to the device and to ads: the safe zone, the rewarded video
 * button, the toast and the back key. Window size, insets, ad states and input are simulated, and
 * the results are read from rectangles, the camera viewport, recorded callbacks or click counts.
 * Tests that need real ad flow answer the consent and start the services before they show an ad or
 * load the button.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectUtility.h"
#include "mobile/ads/AdSettings.h"
#include "mobile/core/BuildSettings.h"
#include "widgets/WidgetTest.h"
#include "widgets/frame/CanvasBannerMessage.h"
#include "widgets/frame/RewardedAdButton.h"
#include "widgets/frame/SafeZoneUIContainer.h"

namespace Kestrune::Widgets {

using namespace Engine;

namespace {

using MobileToolkit::Ads::AdManager;
using MobileToolkit::Ads::AdStatus;
using testing::ElementsAre;
using testing::HasSubstr;

using FrameTest = WidgetTest;

TEST_F(FrameTest, TheSafeZoneAvoidsTheInsetsAndTheBanner) {
    // The safe area spans y from 60 to 2320 of 2400, which leaves 60 pixels at the bottom and 80
    // at the top. The panel's own side insets of 10 must survive.
    Resize({1080, 2400}, {0.f, 60.f, 1080.f, 2260.f});
    LoadUI(R"({"name": "Eye", "components": {"Camera": {}}},
              {"name": "Panel", "rect": {"inset": [10, 0, 10, 0]},
               "components": {"SafeZoneUIContainer": {"m_Camera": "Eye", "m_HasBottomBackground": true}}})");
    Step();
    const RectTransform& panel = Object("Panel").GetRectTransform();
    EXPECT_EQ(panel.OffsetMin(), Vec2(10.f, 60.f));
    EXPECT_EQ(panel.OffsetMax(), Vec2(-10.f, -80.f));

    // Other ad types raise the same event and must not reserve any space.
    AdManager::OnAdStatusChanged.Raise(AdType::Interstitial, AdStatus::Show);
    EXPECT_FALSE(Object("BottomBackground").ActiveSelf());
    AdManager::OnAdStatusChanged.Raise(AdType::Banner, AdStatus::Show);
    // The banner's 145 units are added to the bottom inset: 60 + 145 = 205. LoadUI's canvas has
    // one unit per pixel, so the background and the viewport use the same 205.
    EXPECT_EQ(panel.OffsetMin().y, 205.f);
    EXPECT_TRUE(Object("BottomBackground").ActiveSelf());
    EXPECT_EQ(RectUtility::ScreenRect(Object("BottomBackground").GetRectTransform()), (Rect{0.f, 0.f, 1080.f, 205.f}));
    EXPECT_FLOAT_EQ(Get<Camera>("Eye").Viewport().y, 205.f / 2400.f);

    // No banner is really up, which the periodic check finds out.
    RunFor(5.1);
    EXPECT_EQ(panel.OffsetMin().y, 60.f);
    EXPECT_FALSE(Object("BottomBackground").ActiveSelf());
    // Without a banner the viewport starts at 0 again: the bottom inset alone moves the panel but
    // not the camera.
    EXPECT_EQ(Get<Camera>("Eye").Viewport().y, 0.f);
}

TEST_F(FrameTest, AtAnyScaleTheSafeZoneClearsThePixelsOfTheInsetsAndAtLeast145OfTheBanner) {
    Testing::AnswerConsent();
    // Banners have to be enabled in the settings before the services start and the first ShowAd.
    MobileToolkit::Ads::AdSettings::GetSettings()->EnableBanners = true;
    StartServices();
    AdManager::ShowAd(AdType::Banner);
    ASSERT_TRUE(RunUntil(AdManager::IsBannerVisible));

    // The canvas fits 1080 by 1920 units to the window: at half a pixel, one pixel and two pixels a unit.
    for (const auto& [height, covered, banner] :
         {std::tuple{960, 72.f, 145.f}, {1920, 144.f, 145.f}, {3840, 288.f, 288.f}}) {
        // In each case banner is the larger of the covered pixels and 145: 72 and 144 are raised
        // to 145, while 288 stands. The minimum is in pixels and does not scale with the canvas.
        const float width = height * 9.f / 16.f;
        const float top = height / 24.f;
        const float bottom = height / 32.f;
        SCOPED_TRACE(height);
        Resize({static_cast<int>(width), height}, {0.f, bottom, width, height - top - bottom});
        LoadObjects(R"([{"name": "Eye", "components": {"Camera": {}}}, {"template": "ui/Canvas", "children": [
            {"name": "SafeZone", "rect": {"inset": [0, 0, 0, 0]},
             "components": {"SafeZoneUIContainer": {"m_Camera": "Eye", "m_HasBottomBackground": true}}}]}])");
        Step();
        EXPECT_EQ(AdManager::BannerYMax(), covered);
        // For a height of 960 the bottom inset is 30 and the top 40, so the floor is 30 + 145 =
        // 175 and the zone is 960 - 40 - 175 = 745 high.
        const float floor = bottom + banner;
        EXPECT_EQ(RectUtility::ScreenRect(Object("SafeZone").GetRectTransform()),
                  (Rect{0.f, floor, width, height - top - floor}));
        EXPECT_EQ(RectUtility::ScreenRect(Object("BottomBackground").GetRectTransform()),
                  (Rect{0.f, 0.f, width, floor}));
        EXPECT_FLOAT_EQ(Get<Camera>("Eye").Viewport().y, floor / height);

        // Hiding takes effect without a frame in between, and the zone falls back to the insets
        // alone.
        AdManager::HideAd(AdType::Banner);
        EXPECT_EQ(RectUtility::ScreenRect(Object("SafeZone").GetRectTransform()),
                  (Rect{0.f, bottom, width, height - top - bottom}));
        // The next pass expects a visible banner from its start, so it has to be shown again here.
        AdManager::ShowAd(AdType::Banner);
    }
}

class RewardedAdButtonTest : public WidgetTest {
protected:
    // Returns once the button can be pressed, so a test may tap right away. The wait uses
    // EXPECT_TRUE because ASSERT_TRUE needs a function that returns void.
    RewardedAdButton& LoadButton() {
        Testing::AnswerConsent();
        StartServices();
        LoadUI(
            R"({"name": "Video", "components": {"Image": {}, "RewardedAdButton": {"m_IncludedInPlaytests": true}}})");
        auto& button = Get<RewardedAdButton>("Video");
        button.OnRewardedAdCompleted.Subscribe(button, [this](bool rewarded) { m_Results.push_back(rewarded); });
        Step();
        EXPECT_TRUE(RunUntil([&] { return button.Interactable(); }));
        return button;
    }

    // One entry per report of the button, in order: true for a watched video, false for one closed
    // early.
    std::vector<bool> m_Results;
};

TEST_F(RewardedAdButtonTest, ItFollowsTheVideoAndReportsEachOfItsOwnOnce) {
    RewardedAdButton& button = LoadButton();
    // A tap without a placement logs an error and reports nothing, as the final list of results
    // shows.
    TapUI("Video");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No placement set!")));

    button.SetPlacementName("shop");
    TapUI("Video");
    RunFor(0.5);
    // While its video is up the button cannot be pressed; it becomes available again some time
    // after the video ends.
    EXPECT_FALSE(button.Interactable());
    WatchAd();
    ASSERT_TRUE(RunUntil([&] { return button.Interactable(); }));
    TapUI("Video");
    CloseAd();
    WaitForAd(AdType::RewardedVideo);
    // This video is shown past the button. Although it is watched to the end, it must not add a
    // third result.
    AdManager::ShowAd(AdType::RewardedVideo);
    WatchAd();
    RunFor(0.5);
    EXPECT_THAT(m_Results, ElementsAre(true, false));
}

TEST_F(RewardedAdButtonTest, InAPlaytestTheClickIsTheReward) {
    LoadButton().SetPlacementName("shop");
    MobileToolkit::BuildSystem::BuildSettings::GetSettings()->IsPlaytestBuild = true;
    // The reward comes with the tap itself: no video is watched and no frame runs before the
    // check.
    TapUI("Video");
    EXPECT_THAT(m_Results, ElementsAre(true));
}

TEST_F(FrameTest, AToastIsDroppedWhileAnotherShowsUnlessItMayInterrupt) {
    for (const bool interrupts : {false, true}) {
        LoadUI(fmt::format(
            R"({{"template": "widgets/Toast", "components": {{"CanvasBannerMessage": {{"m_ResetAnimationOnStart": {}}}}}}})",
            interrupts));
        CanvasBannerMessage::Instance()->ShowMessage("First");
        RunFor(0.2);
        // The second message arrives 0.2 s into the first. Without m_ResetAnimationOnStart it is
        // lost rather than queued, and "First" is still there at 0.7 s.
        CanvasBannerMessage::Instance()->ShowMessage("Second");
        RunFor(0.5);
        EXPECT_EQ(Get<Text>("Message").GetText(), interrupts ? "Second" : "First");
        EXPECT_EQ(Object("Banner").GetTransform().LocalPosition().y, 0.f);
        EXPECT_EQ(Get<Image>("Banner").Alpha(), 0.5f);
        // Now 2 s have passed since the first message and 1.8 s since the second. Both cases must
        // be over, with the text faded out and the banner back at -1600.
        RunFor(1.3);
        EXPECT_EQ(Get<Text>("Message").Alpha(), 0.f);
        EXPECT_EQ(Object("Banner").GetTransform().LocalPosition().y, -1600.f);
    }
}

TEST_F(FrameTest, TheBackKeyPressesOnlyAButtonThatCouldBeTapped) {
    LoadUI(R"({"name": "Group", "components": {"CanvasGroup": {}, "Canvas": {}},
               "children": [{"name": "Back", "components": {"Button": {}, "AndroidBackButton": {}}}]})");
    int clicks = 0;
    // Declared after clicks, the scoped subscription is destroyed first, so the handler cannot
    // outlive the counter it writes to.
    const auto subscription = Get<Button>("Back").OnClick.SubscribeScoped([&] { ++clicks; });
    // Three ways to block a tap: on the button, on the group above it, and on the root canvas,
    // which counts even though Group has a Canvas of its own.
    const std::function<void(bool)> switches[] = {
        [](bool on) { Get<Button>("Back").SetInteractable(on); },
        [](bool on) { Get<CanvasGroup>("Group").SetInteractable(on); },
        [](bool on) { Get<Canvas>("Canvas").SetEnabled(on); },
    };
    for (const auto& set : switches) {
        // Going from off to on leaves every switch on again, so a blocked press in the next round
        // is due to that round's switch alone.
        for (const bool on : {false, true}) {
            set(on);
            PressKey(Key::Escape);
            EXPECT_EQ(std::exchange(clicks, 0), on ? 1 : 0);
        }
    }
}

}  // namespace

}  // namespace Kestrune::Widgets
