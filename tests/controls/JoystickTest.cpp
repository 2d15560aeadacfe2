/*
 * Presses, drags and lets go of the joystick and hand templates with injected pointers, then
 * checks directions, positions, events and drawn pixels. LoadUI builds the scene and starts the
 * pumping of the hub, so it comes first in each test. Pointer and transform positions are compared
 * in screen pixels.
 */
#include "controls/ControlsTest.h"
#include "controls/hand/FollowingHandUI.h"
#include "controls/joysticks/MovableVirtualJoystick.h"
#include "controls/joysticks/StretchableJoystick.h"
#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectUtility.h"
#include "foundation/cheats/Cheat.h"
#include "support/Pixels.h"

namespace Kestrune::Controls {

using namespace Engine;

namespace {

using JoystickTest = ControlsTest;
using FollowingHandTest = ControlsTest;

MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << ", " << arg.y;
    // Takes a Vec3 too and ignores its z, so world positions can be compared with screen points.
    return glm::distance(Vec2(arg), expected) < 0.01f;
}

TEST_F(JoystickTest, TheKnobIsMeasuredFromThePressAndStopsAtTheRim) {
    for (const bool follows : {false, true}) {
        LoadUI(fmt::format(
            R"({{"name": "Pad", "template": "controls/MovableJoystick", "components": {{"MovableVirtualJoystick":
            {{"m_MoveJoystickOnAnchor": {0}, "m_MoveJoystickWhenOutsideCircle": {0}}}}},
            "overrides": {{"Base": {{"rect": {{"anchor": [0.25, 0.5]}}}}}}}})",
            follows));
        auto& joystick = Get<MovableVirtualJoystick>("Pad");
        const Transform& base = Object("Base").GetTransform();
        // Copies the base's position before the press, because `base` refers to the live
        // transform, which moves when `follows` is set.
        const Vec2 home = base.Position(), press = MIDDLE + Vec2(30.f, 40.f);
        Vec2 reported;
        joystick.OnJoystickMove.Subscribe(joystick, [&](Vec2 direction) { reported = direction; });

        Press(press);
        MoveTo(press + Vec2(25.f, 0.f));
        // The rim lies 50 pixels out, so 25 pixels from the press give 0.5, although the press
        // itself was far from the base's home.
        EXPECT_THAT(reported, IsNear(Vec2(0.5f, 0.f)));
        MoveTo(press + Vec2(0.f, 200.f));
        EXPECT_EQ(joystick.NormalizedDirection3D(), Vec3(0.f, 0.f, 1.f));
        // The finger is 200 pixels above the press. A following base is dragged the 150 that
        // exceed the rim, a fixed one stays at home, and in both cases the knob ends 50 above the
        // base.
        EXPECT_THAT(base.Position(), IsNear(follows ? press + Vec2(0.f, 150.f) : home));
        EXPECT_THAT(Object("Knob").GetTransform().Position(), IsNear(Vec2(base.Position()) + Vec2(0.f, 50.f)));

        Release(press);
        EXPECT_EQ(joystick.NormalizedDirection(), Vec2());
        EXPECT_THAT(Object("Knob").GetTransform().Position(), IsNear(home));
    }
}

TEST_F(JoystickTest, DisablingLetsGoWithoutTheReleasedEvent) {
    LoadUI(R"({"name": "Pad", "template": "controls/MovableJoystick"})");
    auto& joystick = Get<MovableVirtualJoystick>("Pad");
    std::string heard;
    joystick.OnJoystickPressed.Subscribe(joystick, [&] { heard += "down "; });
    joystick.OnJoystickReleased.Subscribe(joystick, [&] { heard += "up "; });
    Tap(MIDDLE);
    Press(MIDDLE);
    joystick.SetEnabled(false);
    EXPECT_FALSE(joystick.IsDragging());
    // The tap shows that a release is normally reported; the second "down" has no "up" because
    // disabling ended that drag.
    EXPECT_EQ(heard, "down up down ");
}

TEST_F(JoystickTest, TheArrowStretchesToTheFingerKeepsItsHeadAndRelaxes) {
    LoadUI(R"({"name": "Pad", "template": "controls/StretchableJoystick"})");
    auto& joystick = Get<StretchableJoystick>("Pad");
    const Color color = Get<Image>("Arrow").GetColor();
    const auto pixelsBeyondFinger = [&](int pull) {
        MoveTo(MIDDLE + Vec2(pull, 0.f));
        // The window begins at the finger's x, so it holds just the part of the arrow that reaches
        // past the finger.
        return Testing::CountPixels(Graphics::ReadScreen({270 + pull, 430, 60, 100}), color);
    };
    Press(MIDDLE);
    const int head = pixelsBeyondFinger(40);
    EXPECT_GT(head, 500);
    // Pulling five times as far must not stretch the head, so its pixel count may differ by a
    // tenth at most.
    EXPECT_NEAR(pixelsBeyondFinger(200), head, head / 10);
    EXPECT_THAT(Testing::PixelAt(MIDDLE + Vec2(100.f, 0.f)), Testing::IsColor(color));
    EXPECT_THAT(joystick.NormalizedDirection(), IsNear(Vec2(1.f, 0.f)));

    Release(MIDDLE + Vec2(200.f, 0.f));
    EXPECT_EQ(joystick.NormalizedDirection(), Vec2());
    // The direction drops to zero at once, while the arrow stays visible until it has relaxed.
    EXPECT_TRUE(Get<Image>("Arrow").Enabled());
    RunFor(0.6);
    EXPECT_FALSE(Get<Image>("Arrow").Enabled());

    Press(MIDDLE);
    EXPECT_EQ(joystick.NormalizedDirection(), Vec2());
    Release(MIDDLE);
    // Without a pull there is nothing to relax, so the arrow goes immediately.
    EXPECT_FALSE(Get<Image>("Arrow").Enabled());
}

TEST_F(FollowingHandTest, ItPopsInUnderAFingerBesideTheUIOnceTheCheatIsOn) {
    LoadUI(R"({"components": {"Image": {}}},
              {"template": "controls/FollowingHand", "components": {"FollowingHandUI": {"m_AutoActive": false, "m_FreezeYPosition": true}}})");
    const Image& hand = Get<Image>("Hand");
    Tap({10.f, 10.f});
    EXPECT_FALSE(hand.Enabled());

    const Cheats::Cheat cheat = Registry::Current().All<Cheats::Cheat>().back();
    // Taking the last cheat relies on the order of registration, so its name is checked before it
    // is triggered.
    ASSERT_EQ(cheat.Attribute().DisplayName(), "Active Following Hand");
    cheat.Trigger(true);
    Tap(MIDDLE);
    EXPECT_FALSE(hand.Enabled());

    // The second press cancels the hiding that the tap began.
    Tap({10.f, 10.f});
    Press({50.f, 100.f});
    MoveTo({90.f, 300.f});
    RunFor(0.5);
    EXPECT_TRUE(hand.Enabled());
    EXPECT_EQ(hand.Alpha(), 1.f);
    // The x follows the finger to 90, while the frozen y keeps the 100 of the press.
    EXPECT_THAT(hand.GetTransform().Position(), IsNear(Vec2(90.f, 100.f)));
    Release({90.f, 300.f});
    RunFor(0.3);
    EXPECT_FALSE(hand.Enabled());
}

}  // namespace

}  // namespace Kestrune::Controls
