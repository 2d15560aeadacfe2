#include "controls/Register.h"
#include "debug/demos/audio/DEMO_AudioEvents.h"
#include "debug/demos/audio/Register.h"
#include "debug/demos/feedback/DEMO_CountingText.h"
#include "debug/demos/feedback/Register.h"
#include "debug/demos/input/Register.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "mobile/MobileTest.h"
#include "support/Pixels.h"
#include "support/SoundRecorder.h"
#include "support/UIAids.h"
#include "widgets/Register.h"
#include "widgets/audio/AudioManager.h"

namespace Kestrune {

using namespace Engine;

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class WidgetDemosTest : public MobileTest {
protected:
    WidgetDemosTest()
        : MobileTest({Widgets::Register, Controls::Register, Audio::Demo::Register, Widgets::Demo::Register,
                      Controls::Demo::Register}) {}

    void Open(const std::string& demo) {
        Scene::Load("demos/" + demo);
        Step(2);
    }

    static std::string Shown(std::string_view label) { return Get<Text>(label).GetText(); }

    static std::vector<std::string> FloatingTexts(std::string_view spawner) {
        std::vector<std::string> texts;
        for (const Ref<Text> text : Object(spawner).GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
        return texts;
    }
};

TEST_F(WidgetDemosTest, EachFitsItsTextsAndKeepsItsControlsInReachInAnyWindow) {
    for (const char* demo : {"counting-text", "material-switcher", "shaker", "sprite-burst", "audio", "controls",
                             "input-recorder", "graffiti"}) {
        Open(demo);
        for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1280, 720), Vec2i(450, 1000)}) {
            Resize(size);
            EXPECT_THAT(TextFaults(), IsEmpty()) << demo;
            for (const Ref<Selectable> control : Scene::FindComponents<Selectable>())
                EXPECT_TRUE(IsTappable(control->Object())) << demo << control->LogName();
        }
        EXPECT_THAT(TakeWarnings(), IsEmpty()) << demo;
    }
}

TEST_F(WidgetDemosTest, TheCountingTextCountsToTheTypedNumber) {
    Open("counting-text");
    EXPECT_EQ(Shown("Number"), "50");
    for (const auto& [seconds, shown] : {std::pair{2.f, "2.0s"}, {0.5f, ".5s"}}) {
        Get<Slider>("Duration").SetValue(seconds);
        EXPECT_EQ(Shown("DurationText"), shown);
    }
    TapUI("Go");
    RunFor(0.6);
    EXPECT_EQ(Shown("Number"), "2500");

    Get<InputField>("Target").SetText("");
    EXPECT_THROW(Get<Widgets::Demo::DEMO_CountingText>("Demo").Go(), FormatError);
}

TEST_F(WidgetDemosTest, HeldButtonsKeepOrBlinkAMaterialAndDeadStaysUntilReset) {
    Open("material-switcher");
    const auto wornDuringASecond = [&] {
        std::set<std::string> names;
        for (int i = 0; i < 60; ++i) {
            Step();
            names.insert(Get<Renderer>("Trunk").SharedMaterial()->Name());
        }
        return names;
    };
    Press(ScreenPointOf(Object("Hit")));
    EXPECT_THAT(wornDuringASecond(), ElementsAre("paint-body", "paint-hit"));
    Release(ScreenPointOf(Object("Hit")));
    TapUI("Dead");
    EXPECT_THAT(wornDuringASecond(), ElementsAre("paint-stone"));
    TapUI("Reset");
    EXPECT_THAT(wornDuringASecond(), ElementsAre("paint-body"));
    TapUI("Default");
    EXPECT_THAT(wornDuringASecond(), ElementsAre("paint-body", "paint-glow"));
}

TEST_F(WidgetDemosTest, BoomShakesTheCameraAndTheRobot) {
    Open("shaker");
    const Mat4 still = Camera::Main()->ProjectionMatrix();
    TapUI("Boom");
    Step(2);
    EXPECT_NE(Camera::Main()->ProjectionMatrix(), still);
    EXPECT_NE(Object("Mascot").GetTransform().Position(), Vec3());
    EXPECT_THAT(FloatingTexts("Shouts"), ElementsAre("Boom!"));
}

TEST_F(WidgetDemosTest, CoinsComeFromButtonsAndVideosAndTheBannerLiftsTheScreen) {
    AnswerConsent();
    Open("sprite-burst");
    TapUI("Few");
    RunFor(2.0);
    EXPECT_EQ(Shown("Money"), "10");
    EXPECT_EQ(Object("Money").GetTransform().LocalScale(), Vec3(1.f));

    const auto floor = [] { return RectUtility::ScreenRect(Object("SafeZone").GetRectTransform()).y; };
    const auto videoUsable = [] { return Get<Selectable>("Video").IsUsable(); };
    TapUI("Card/Ads");
    ASSERT_TRUE(RunUntil([&] { return videoUsable() && MobileToolkit::Ads::AdManager::IsBannerVisible(); }));
    EXPECT_GE(floor(), MobileToolkit::Ads::AdManager::BannerYMax());
    TapUI("Card/Ads");
    EXPECT_EQ(floor(), 0.f);
    EXPECT_FALSE(videoUsable());
    TapUI("Video");
    RunFor(1.0);
    EXPECT_FALSE(IsAdOnScreen());

    // The banner is up again, so the video is watched by hand.
    TapUI("Card/Ads");
    EXPECT_TRUE(videoUsable());
    TapUI("Video");
    ASSERT_TRUE(RunUntil([] {
        const Ref<SceneObject> earned = Scene::FindObject("Rewarded/Card/Earned");
        return earned && earned->ActiveInHierarchy();
    }));
    TapObject("Rewarded/Card/Earned/RewardButton");
    RunFor(2.5);
    EXPECT_EQ(Shown("Money"), "5.01K");
}

TEST_F(WidgetDemosTest, TheConsentScreenOfTheDemosBearsNoGamesMark) {
    Open("sprite-burst");
    TapUI("Card/Ads");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scene::FindObject("AcceptButton")); }));
    const Ref<Sprite> gameLogo = Assets::Load<Sprite>("art/logo");
    for (const Ref<Image> image : Object("Welcome").GetComponentsInChildren<Image>()) {
        EXPECT_NE(image->GetSprite(), gameLogo) << image->Object().Path();
    }
}

TEST_F(WidgetDemosTest, TheAudioDemosKeysPlayPauseAndStopEverySound) {
    SoundRecorder recorder;
    Open("audio");
    const auto heardAfter = [&](Key key, double wait) {
        PressKey(key);
        RunFor(wait);
        recorder.Take();
        RunFor(0.05);
        return recorder.Take().Peak() > 0.001f;
    };
    // Which of its lamps a sound's row lights: "playing", "held" or "".
    const auto lamp = [](const char* row) {
        const Transform& lamp = Object(std::string(row) + "/Lamp").GetTransform();
        if (lamp.Find("Light")->Object().ActiveSelf()) return "playing";
        return lamp.Find("Held")->Object().ActiveSelf() ? "held" : "";
    };
    using enum Key;
    for (const auto& [row, play, pause, stop] : {std::tuple{"Chime", Digit1, Q, Z},
                                                 {"Pulse", Digit2, W, X},
                                                 {"Pop", Digit3, E, C},
                                                 {"Tune", Digit4, R, V},
                                                 {"Ambience", Digit5, T, B},
                                                 {"Coin", Digit6, Y, N}}) {
        EXPECT_TRUE(heardAfter(play, 0.0)) << EnumName(play);
        EXPECT_STREQ(lamp(row), "playing") << row;
        EXPECT_FALSE(heardAfter(pause, 0.05)) << EnumName(pause);
        EXPECT_STREQ(lamp(row), "held") << row;
        EXPECT_TRUE(heardAfter(pause, 0.0)) << EnumName(pause);
        EXPECT_STREQ(lamp(row), "playing") << row;
        EXPECT_FALSE(heardAfter(stop, 1.6)) << EnumName(stop);
        EXPECT_STREQ(lamp(row), "") << row;
    }

    TapUI("Tune/Play");
    RunFor(0.3);
    const Vec2 loudness = recorder.Take().Loudness();
    EXPECT_GT(loudness.x, loudness.y * 1.5f);

    for (const auto& [key, status] : {std::pair{L, "Audio on  ·  Effects on  ·  Volume 0.00"},
                                      {M, "Audio on  ·  Effects paused  ·  Volume 0.80"},
                                      {I, "Audio on  ·  Effects off  ·  Volume 0.80"},
                                      {P, "Audio paused  ·  Effects off  ·  Volume 0.80"},
                                      {O, "Audio off  ·  Effects off  ·  Volume 0.80"}}) {
        PressKey(key);
        Step(3);
        EXPECT_EQ(Shown("Status"), status);
    }
}

TEST_F(WidgetDemosTest, TheControlsDemoNamesGesturesOnceStartedAndUntilLocked) {
    Open("controls");
    const Vec2 pad = ScreenPointOf(Object("Pad"));
    Tap(pad);
    TapUI("Gestures");
    Drag(pad, pad + Vec2(150.f, 0.f), 4);
    EXPECT_EQ(Shown("Fingers"), "[0] FREE\n");
    Get<Slider>("Time").SetValue(0.05f);
    EXPECT_EQ(Shown("TimeText"), "Swipe Max Time: 0.05s");
    Drag(pad, pad + Vec2(150.f, 0.f), 4);
    Tap(pad);
    TapUI("LockB");
    Tap(pad);
    EXPECT_EQ(Shown("Fingers"), "LOCKED");
    EXPECT_THAT(FloatingTexts("GestureTexts"), ElementsAre("Swipe", "Tap"));
}

TEST_F(WidgetDemosTest, GraffitiStaysUnderTheFingerUntilCleared) {
    Open("graffiti");
    Resize({1280, 720});
    const Vec2 spot = ScreenPointOf(Object("Wall"), {0.8f, 0.85f});
    const Color32 bare = PixelAt(spot);
    TapUI("Mint");
    Press(spot);
    for (int i = 0; i < 4; ++i) Graphics::RenderFrame();
    Release(spot);
    EXPECT_THAT(PixelAt(spot), IsColor(Get<Image>("Mint").GetColor()));
    TapUI("Clear");
    EXPECT_THAT(PixelAt(spot), IsColor(bare));
}

class RecorderDemoTest : public WidgetDemosTest {
protected:
    void SetUp() override {}
};

TEST_F(RecorderDemoTest, AfterARestartARecordingPressesTheSameButtonAndDragsTheSameElement) {
    static constexpr Vec2 DROP{200.f, 450.f};
    RunEarlierLaunch([this] {
        Open("input-recorder");
        TapUI("Record");
        TapUI("Go");
        TapUI("TestButton");
        Drag(ScreenPointOf(Object("Star")), DROP);
        Drag({100.f, 500.f}, {300.f, 500.f}, 5);
        TapUI("Stop");
    });
    Start();
    Open("input-recorder");
    const Transform& star = Object("Star").GetTransform();
    const Vec3 home = star.Position();
    TapUI("Play");
    EXPECT_TRUE(RunUntil([&] { return glm::distance(Vec2(star.Position()), DROP) < 0.01f; }));
    EXPECT_THAT(FloatingTexts("Clicks"), ElementsAre("Click!"));

    ASSERT_TRUE(RunUntil([] { return Object("Play").ActiveSelf(); }));
    EXPECT_EQ(star.Position(), home);
    EXPECT_EQ(Scene::FindComponents<SpriteRenderer>().size(), 7u);
    RunFor(1.1);
    EXPECT_THAT(Scene::FindComponents<SpriteRenderer>(), IsEmpty());
}

}  // namespace

}  // namespace Kestrune
