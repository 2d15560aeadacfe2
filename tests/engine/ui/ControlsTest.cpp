/*
 * Drives the UI controls with simulated taps, drags and keys, then compares positions, tints and
 * event values with what a player would get. SetUp loads the Controls fixture scene before each
 * test, so names such as Play or Travel refer to objects in that scene. Tests that check
 * notifications call Record before the input and compare the collected list afterwards, which
 * proves the order of the values and also that no extra ones arrived.
 */
#include "UITest.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsTappable;

class ControlsTest : public Testing::UITest {
protected:
    void SetUp() override {
        Start();
        Scene::Load("fixtures/Controls");
        Step();
    }

    /// The values that the event carries from now on.
    template <class Argument>
    auto& Record(Event<Argument>& event) {
        // The subscribed lambda shares ownership of the vector, so the returned reference is valid
        // only while the event keeps that handler. Values go on arriving in it after Record
        // returns.
        const auto values = std::make_shared<std::vector<std::decay_t<Argument>>>();
        event.SubscribeForever([values](Argument value) { values->push_back(value); });
        return *values;
    }
};

TEST_F(ControlsTest, EveryLabelFitsUntilOneIsTooLong) {
    EXPECT_THAT(Testing::TextFaults(), IsEmpty());
    Get<Text>("Play/Face/Label").SetText(std::string(60, 'W'));
    EXPECT_THAT(Testing::TextFaults(), ElementsAre(testing::HasSubstr("Play/Face/Label")));
}

TEST_F(ControlsTest, AButtonSinksWhilePressedAndComesBackEvenWhenHiddenMeanwhile) {
    const Vec2 rest = At("Play/Face");
    Press(rest);
    EXPECT_LT(At("Play/Face").y, rest.y - 1.f);
    // The release arrives while Play is inactive, so the face can't depend on it to rise again.
    Object("Play").SetActive(false);
    Release(rest);
    Object("Play").SetActive(true);
    EXPECT_EQ(At("Play/Face"), rest);
}

TEST_F(ControlsTest, ADisabledControlFadesAsAWhole) {
    const Text& label = Get<Text>("Locked/Face/Label");
    EXPECT_LT(label.Tint().a, 1.f);
    Get<Button>("Locked").SetInteractable(true);
    EXPECT_EQ(label.Tint(), Color::White());
}

TEST_F(ControlsTest, TogglesFlipAndAGroupKeepsExactlyOneOn) {
    const auto& sound = Record(Get<Toggle>("Sound").OnValueChanged);
    TapUI("Sound");
    EXPECT_TRUE(Object("Sound/Box/Tick").ActiveSelf());
    TapUI("Sound");
    // The silent setter must add nothing, so the list still ends with the false from the second
    // tap.
    Get<Toggle>("Sound").SetIsOnWithoutNotify(true);
    EXPECT_THAT(sound, ElementsAre(true, false));

    const auto& easy = Record(Get<Toggle>("Easy").OnValueChanged);
    const auto& hard = Record(Get<Toggle>("Hard").OnValueChanged);
    TapUI("Hard");
    // The first tap turned Easy off and Hard on. This one finds Hard already on and must neither
    // switch it off nor notify again.
    TapUI("Hard");
    EXPECT_THAT(easy, ElementsAre(false));
    EXPECT_THAT(hard, ElementsAre(true));
    EXPECT_TRUE(Get<Toggle>("Hard").IsOn());
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndCallsWhatTheSceneBinds) {
    Slider& slider = Get<Slider>("Slider");
    // 0.8 is right of the handle's middle, yet the value must stay at 0.65 because a grab keeps
    // its offset.
    Tap(At("Handle", {0.8f, 0.5f}));
    EXPECT_EQ(slider.Value(), 0.65f) << "Grabbing the handle off its middle must not move it.";
    Tap(At("Travel", {0.25f, 0.5f}));
    EXPECT_NEAR(Get<Image>("Pie").FillAmount(), 0.25f, 0.001f);

    slider.SetWholeNumbers(true);
    slider.SetRange(0.f, 3.f);
    // Recording starts after the range change, so adjustments made by that aren't listed. The
    // value near 0.25 has become 0, and the drag, which ends past the travel's right end, reports
    // each whole step once and stops at 3.
    const auto& values = Record(slider.OnValueChanged);
    Drag(At("Handle"), At("Travel", {1.1f, 4.f}), 20);
    EXPECT_THAT(values, ElementsAre(1.f, 2.f, 3.f));
    EXPECT_NEAR(At("Handle").x, At("Travel", {1.f, 0.5f}).x, 0.01f);
}

TEST_F(ControlsTest, ADropdownOpensOverTheRestAndClosesOnAnyTap) {
    Dropdown& dropdown = Get<Dropdown>("Language");
    const auto& values = Record(dropdown.OnValueChanged);
    TapUI("Language");
    TapUI("Italiano");
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(Get<Text>("Caption").GetText(), "Italiano");

    TapUI("Language");
    // The tap that closes the list is used up by closing it, so the Sound toggle at that point
    // stays off.
    Tap(At("Sound"));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_FALSE(Get<Toggle>("Sound").IsOn());

    // 99 is beyond the options and comes out as 6, the second recorded value. Opening and closing
    // the list add no values.
    dropdown.SetValue(99);
    // This low on the screen the list has to open upwards, so its centre ends above that of the
    // dropdown.
    dropdown.GetRectTransform().SetAnchoredPosition({0.f, -780.f});
    TapUI("Language");
    EXPECT_GT(At("OpenList").y, At("Language").y);
    EXPECT_TRUE(IsTappable(Object("Svenska")));
    EXPECT_THAT(values, ElementsAre(2, 6));
    Object("Card").SetActive(false);
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    InputField& field = Get<InputField>("Name");
    const auto& submitted = Record(field.OnSubmit);
    const auto& ended = Record(field.OnEndEdit);
    // The field doesn't have the keyboard yet, so none of this may appear in the submitted text.
    Type("unheard");
    TapUI("Name");
    Type("Zoë关卡");
    // The caret steps back over the last character, and Backspace then removes the whole one
    // before it, three bytes in UTF-8. The next text goes in at that spot.
    PressKey(Key::LeftArrow);
    PressKey(Key::Backspace);
    Type("<b>");
    PressKey(Key::Return);
    EXPECT_THAT(submitted, ElementsAre("Zoë<b>卡"));
    EXPECT_FALSE(Object("Placeholder").ActiveSelf());

    TapUI("Name");
    Type(std::string(40, 'm'));
    EXPECT_NEAR(At("Caret").x, At("Area", {1.f, 0.5f}).x, 0.5f);
    // Escape discards the forty letters: the second ended value is the earlier text again.
    PressKey(Key::Escape);

    field.SetText("");
    field.SetContent(InputContent::Decimal);
    field.SetCharacterLimit(5);
    TapUI("Name");
    // Decimal content accepts a minus only in front and a single point, so a, the second minus and
    // the second point are dropped. What remains is cut at five characters, giving -1.23.
    Type("-1a-.2.345");
    TapUI("Sound");
    EXPECT_THAT(ended, ElementsAre("Zoë<b>卡", "Zoë<b>卡", "-1.23"));
}

TEST_F(ControlsTest, AScrollViewTakesDragsFromItsButtonsCoastsAndSpringsBack) {
    ScrollRect& scroll = Get<ScrollRect>("Scroll");
    int clicks = 0;
    Get<Button>("First").OnClick.Subscribe(&scroll, [&] { ++clicks; });
    TapUI("First");
    EXPECT_FALSE(IsTappable(Object("Last")));

    // The drag begins on a button but the scroll view takes it over, so clicks keeps the 1 from
    // the tap.
    Drag(At("First"), At("First") + Vec2(0.f, 60.f));
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(scroll.Velocity().y, 100.f);
    // The top is 1 and the bottom 0, so coasting onwards makes the position fall further.
    const float released = scroll.VerticalNormalizedPosition();
    RunFor(4.0);
    EXPECT_LT(scroll.VerticalNormalizedPosition(), released - 0.05f);
    EXPECT_EQ(scroll.Velocity(), Vec2());

    scroll.SetVerticalNormalizedPosition(0.f);
    Step();
    Drag(At("Last"), At("Last") + Vec2(0.f, 150.f));
    EXPECT_LT(scroll.VerticalNormalizedPosition(), -0.05f);
    RunFor(2.0);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.f, 0.001f);

    // Unlike a drag, the wheel doesn't overshoot: the view stops at the top.
    Input::Inject(InputEvents::Scroll{{0.f, 50.f}});
    Step();
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.f, 0.001f);
}

}  // namespace
