/*
 * Tests interface widgets by sending them taps, values and frames and then reading texts,
 * positions and event order. Most tests lay out their objects with LoadUI, whose canvas has one
 * unit per pixel, so touch points and expected offsets share the same numbers. FloatingTextTest
 * loads a spawner with a pool of one and reads back the texts found in the scene, which shows both
 * waiting and reuse.
 */
#include "engine/app/Application.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "widgets/WidgetTest.h"
#include "widgets/ui/AutoLayoutRebuilder.h"
#include "widgets/ui/ButtonEventTrigger.h"
#include "widgets/ui/CountingText.h"
#include "widgets/ui/FloatingTextSpawner.h"
#include "widgets/ui/PerspectiveButton.h"

namespace Kestrune::Widgets {

using namespace Engine;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using UIWidgetsTest = WidgetTest;

// The middle of LoadUI's canvas, where the pressed objects lie because their JSON gives no
// position.
constexpr Vec2 MIDDLE{270.f, 480.f};

TEST_F(UIWidgetsTest, ATriggerTellsAReleaseOverItFromOneElsewhere) {
    LoadUI(R"({"name": "Pad", "components": {"NonDrawingGraphic": {}, "ButtonEventTrigger": {}}})");
    auto& trigger = Get<ButtonEventTrigger>("Pad");
    std::string heard;
    trigger.Down.Subscribe(trigger, [&] { heard += "D"; });
    trigger.Up.Subscribe(trigger, [&] { heard += "U"; });
    trigger.Released.Subscribe(trigger, [&] { heard += "R "; });
    // A tap gives D, U, R. The drag is let go outside the pad and gives D and R without U. After
    // Clear just the Released handler still answers, hence the lone R at the end.
    Tap(MIDDLE);
    Drag(MIDDLE, {10.f, 10.f});
    trigger.Clear();
    Tap(MIDDLE);
    EXPECT_EQ(heard, "DUR DR R ");
}

TEST_F(UIWidgetsTest, APerspectiveButtonSinksOntoItsShadow) {
    LoadUI(R"({"name": "Broken", "components": {"PerspectiveButton": {}}},
              {"name": "Key", "components": {"PerspectiveButton": {"m_Body": "Body", "m_Background": "Body", "m_Shadow": "Body",
                                             "m_ShadowFill": "Fill", "m_Outline": "Outline", "m_Elements": ["Icon"]}},
               "children": [{"name": "Outline"}, {"name": "Fill", "components": {"Image": {}}},
                            {"name": "Body", "components": {"Image": {}, "Shadow": {"distance": [0, -6]}}},
                            {"name": "Icon", "rect": {"position": [5, 20]}}]})");
    Step();
    // A button without its parts does not stay half working: the component is gone from the object
    // after the first frame.
    EXPECT_FALSE(Object("Broken").GetComponent<PerspectiveButton>());
    // Gathers what a press changes, so that one comparison covers the pressed state and one the
    // restored state.
    const auto look = [] {
        return std::tuple(Object("Body").GetTransform().LocalPosition().y,
                          Object("Icon").GetTransform().LocalPosition().y,
                          Object("Outline").GetRectTransform().GetRect().height, Get<Shadow>("Body").Enabled(),
                          Get<Image>("Fill").Enabled());
    };
    Press(MIDDLE);
    // The shadow's distance of -6 sets the depth: the body goes to -6, the icon from 20 to 14 and
    // the outline shrinks from 100 to 94. Shadow and fill are hidden while pressed.
    EXPECT_EQ(look(), std::tuple(-6.f, 14.f, 94.f, false, false));
    // Letting go outside the button has to bring everything back as well.
    Release({10.f, 10.f});
    EXPECT_EQ(look(), std::tuple(0.f, 20.f, 100.f, true, true));
}

TEST_F(UIWidgetsTest, NumberTextsDropNeedlessDecimals) {
    LoadUI(
        R"({"name": "Plain", "components": {"Text": {}, "CountingText": {"m_DecimalCount": 2, "m_Prefix": "x", "m_Suffix": "!"}}},
              {"name": "Huge", "components": {"Text": {}, "CountingText": {"m_DecimalCount": 1, "m_HugeMoneyMode": true}}},
              {"name": "Readout", "components": {"Text": {}, "SliderText": {}}},
              {"name": "Slider", "components": {"Slider": {"onValueChanged": [{"target": "Readout", "method": "SetValue"}]}}},
              {"name": "Version", "components": {"Text": {}, "VersionText": {}}},
              {"name": "Mute", "components": {"SliderText": {}}})");
    // Mute has no Text beside its SliderText, which is reported during the load, before any frame
    // runs.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[SliderText] Missing Text Component")));
    // m_DecimalCount is an upper limit: 3.14159 is cut to two decimals, 2.5 keeps one and 7 shows
    // none.
    for (const auto& [value, shown] : {std::pair{3.14159, "x3.14!"}, {2.5, "x2.5!"}, {7.0, "x7!"}}) {
        Get<CountingText>("Plain").SetValue(value);
        EXPECT_EQ(Get<Text>("Plain").GetText(), shown);
    }
    Get<CountingText>("Huge").SetStringModifier([](std::string text) { return "(" + text + ")"; });
    Get<CountingText>("Huge").SetValue(1'290'000);
    // Large values are cut and not rounded, so 1.29 million reads 1.2M. The modifier receives the
    // finished text, suffix included.
    EXPECT_EQ(Get<Text>("Huge").GetText(), "(1.2M)");

    Application::SetLanguage("de");
    Get<Slider>("Slider").SetValue(0.52f);
    // The slider reaches SetValue through the event named in the JSON. One decimal is shown, with
    // the comma of the chosen language.
    EXPECT_EQ(Get<Text>("Readout").GetText(), "0,5");
    Step();
    EXPECT_EQ(Get<Text>("Version").GetText(), "V " + Application::Version());
}

TEST_F(UIWidgetsTest, ACountGoesOnFromTheValueReached) {
    LoadUI(R"({"name": "Score", "components": {"Text": {}, "CountingText": {}}})");
    auto& score = Get<CountingText>("Score");
    // A count needs a value to start from. Before the first one, CountTo logs an error and does
    // nothing, and Value throws.
    score.CountTo(5, 1.f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No value set")));
    EXPECT_THROW(score.Value(), InvalidOperationError);

    Step();
    score.CountFromTo(0, 1000, 1.f);
    EXPECT_EQ(Get<Text>("Score").GetText(), "0");
    RunFor(0.5);
    // The first count is at about 500 when it is replaced. Going from there to 100 in 2 s passes
    // 300 after 1 s; starting from 0 or 1000 would give 50 or 550.
    score.CountTo(100, 2.f);
    RunFor(1.0);
    EXPECT_NEAR(score.Value(), 300, 2);
    RunFor(1.1);
    EXPECT_EQ(Get<Text>("Score").GetText(), "100");
    // A duration of zero sets the value at once, without waiting for a frame.
    score.CountTo(7, 0.f);
    EXPECT_EQ(score.Value(), 7);
}

TEST_F(UIWidgetsTest, ARebuilderPutsAStrayChildBackInEveryFrameOrWhenAsked) {
    LoadUI(R"({"name": "List", "components": {"VerticalLayoutGroup": {}, "AutoLayoutRebuilder": {}},
               "children": [{"name": "Row", "rect": {"size": [40, 40]}}]})");
    Step();
    RectTransform& row = Object("Row").GetRectTransform();
    // Read after a frame, when the layout has put the row in its place.
    const Vec2 place = row.AnchoredPosition();
    // Moves the row away on both axes and tells whether the next frame puts it back.
    const auto comesBack = [&] {
        row.SetAnchoredPosition(place + 30.f);
        Step();
        return row.AnchoredPosition() == place;
    };
    EXPECT_TRUE(comesBack());

    auto& rebuilder = Get<AutoLayoutRebuilder>("List");
    rebuilder.SetEnabled(false);
    EXPECT_FALSE(comesBack());
    // The request works while the component is disabled. The row is moved after this call and
    // still comes back, so the rebuild happens with the next frame and not right here.
    rebuilder.RebuildLayout();
    EXPECT_TRUE(comesBack());
}

class FloatingTextTest : public WidgetTest {
protected:
    FloatingTextSpawner& LoadSpawner(bool stack) {
        LoadUI(fmt::format(R"({{"name": "Spawner", "components": {{"FloatingTextSpawner":
            {{"m_TextTemplate": "@widgets/FloatingText", "m_PoolCount": 1, "m_AllowStack": {}}}}}}})",
                           stack));
        Step();
        return Get<FloatingTextSpawner>("Spawner");
    }

    // Lists the texts found in the scene. Finished ones are not among them, so an empty list means
    // that nothing floats.
    static std::vector<std::string> Floating() {
        std::vector<std::string> texts;
        for (const Ref<Text> text : Scene::FindComponents<Text>()) texts.push_back(text->GetText());
        return texts;
    }
};

TEST_F(FloatingTextTest, TextsWaitTheirTurnAndStartWithTheirOwnColours) {
    FloatingTextSpawner& spawner = LoadSpawner(false);
    spawner.Spawn("A", Color::Red(), Color::Blue());
    spawner.Spawn("B");
    spawner.Spawn("C");
    // A text lives for about 1 s. Halfway it has risen 50 units and lost half its alpha, while B
    // and C wait unseen.
    RunFor(0.5);
    const Text& text = Get<Text>("FloatingText");
    EXPECT_THAT(Floating(), ElementsAre("A"));
    EXPECT_NEAR(text.GetTransform().Position().y, MIDDLE.y + 50.f, 1.f);
    EXPECT_NEAR(text.Alpha(), 0.5f, 0.01f);
    EXPECT_EQ(text.OutlineColor(), Color::Blue());

    RunFor(1.0);
    EXPECT_THAT(Floating(), ElementsAre("B"));
    // The pool holds one object, so B takes over the one A used. Red has no green, so a green
    // above 0.5 and a changed outline show that A's colours are gone.
    EXPECT_GT(text.GetColor().g, 0.5f);
    EXPECT_NE(text.OutlineColor(), Color::Blue());
    RunFor(1.0);
    EXPECT_THAT(Floating(), ElementsAre("C"));

    // C is still up, so this text has to wait. Deactivating the spawner discards both, which lets
    // D start at once instead of queueing.
    spawner.Spawn("Dropped");
    spawner.Object().SetActive(false);
    spawner.Object().SetActive(true);
    spawner.Spawn("D");
    EXPECT_THAT(Floating(), ElementsAre("D"));
    RunFor(1.1);
    EXPECT_THAT(Floating(), IsEmpty());
}

TEST_F(FloatingTextTest, StackedTextsFloatTogether) {
    FloatingTextSpawner& spawner = LoadSpawner(true);
    spawner.Spawn("A");
    spawner.Spawn("B");
    // Two texts show at once from a pool of one, so stacking adds objects when the pool runs out.
    EXPECT_THAT(Floating(), ElementsAre("A", "B"));
    // Clear removes floating texts immediately, without a frame in between.
    spawner.Clear();
    EXPECT_THAT(Floating(), IsEmpty());
}

}  // namespace

}  // namespace Kestrune::Widgets
