/*
 * Opens the cheat menu on cheats made for the test, works the entries by taps and keys, and
 * compares the labels with the calls that arrived. The functions behind the cheats append to
 * s_Calls, and TakeCalls empties it as it reads, so an expectation covers the calls since the last
 * one. OpenWith registers the cheats before it loads the menu. The last test does without the menu
 * and toggles the marked visuals directly.
 */
#include "debug/cheats/Register.h"
#include "debug/cheats/hiders/CheatHiders.h"
#include "debug/cheats/menu/CheatMenuCanvas.h"
#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "mobile/MobileTest.h"
#include "presentation/palette/ColorPaletteData.h"
#include "support/UIAids.h"

namespace {

using namespace Engine;
using namespace Kestrune::Cheats;
using Kestrune::ColorPalette::ColorPaletteData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int MOST = std::numeric_limits<int>::max();

// Outlives a single test, so calls that one test leaves untaken would show up in the next when
// both run in one process.
std::vector<std::string> s_Calls;

void Poke() {
    s_Calls.push_back("poke");
}
void Fail() {
    throw InvalidOperationError("The cheat failed");
}
template <class Number>
void Note(Number value) {
    // Formats without regard to the language, so a call reads "1.234" even where the menu shows a
    // comma.
    s_Calls.push_back(fmt::to_string(value));
}
void Paint(Ref<ColorPaletteData> palette) {
    s_Calls.push_back(palette->Name());
}

class CheatMenuTest : public Testing::MobileTest {
protected:
    CheatMenuTest() : MobileTest({Kestrune::Cheats::Register}) {}

    void OpenWith(const std::vector<Cheat>& cheats) {
        for (const Cheat& cheat : cheats) Registry::Current().Add(cheat);
        LoadObjects(R"([{"template": "cheats/CheatMenu"}])");
        Step();
        TapUI("Corner");
        // Gives the opening time to finish before the test touches the entries.
        RunFor(0.2);
    }

    // Moves the caret to the end first, because Backspace deletes what stands before it. It does
    // not press Return, so the text stays unsubmitted; Submit adds that key.
    void TypeInto(const std::string& entry, const std::string& text) {
        TapUI(entry + "/Value");
        PressKey(Key::End);
        while (!Shown(entry).empty()) PressKey(Key::Backspace);
        Type(text);
    }

    void Submit(const std::string& entry, const std::string& text) {
        TypeInto(entry, text);
        PressKey(Key::Return);
    }

    static std::string Shown(const std::string& entry) { return Get<InputField>(entry + "/Value").GetText(); }
    static std::vector<std::string> TakeCalls() { return std::exchange(s_Calls, {}); }
};

TEST_F(CheatMenuTest, ButtonsCallTheirCheatsAndOneThatThrowsLeavesTheMenuUsable) {
    OpenWith({Cheat(DoOnceCheatAttribute("Once"), &Poke), Cheat(DoOnceCheatAttribute("broken"), &Fail),
              Cheat(CheatAttribute(""), &Poke, "Poke"), Cheat(CheatAttribute("Needy"), &Note<int>)});
    // Entries are sorted without regard to case: by character codes, "broken" would come after
    // "Needy", "Once" and "Poke".
    EXPECT_EQ(Object("broken").GetTransform().SiblingIndex(), 0);

    TapUI("broken/Apply");
    TapUI("broken/Apply");
    TapUI("Needy/Apply");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The cheat failed"), HasSubstr("The cheat failed"),
                                          HasSubstr("does not take this value")));

    for (const char* button : {"Poke/Apply", "Poke/Apply", "Once/Apply", "Once/Apply"}) TapUI(button);
    // Four taps give three calls, since "Once" takes no second one after its label has changed to
    // "Done".
    EXPECT_EQ(TakeCalls().size(), 3u);
    EXPECT_EQ(Get<Text>("Once/Apply/Face/Label").GetText(), "Done");
}

TEST_F(CheatMenuTest, ItOpensAgainAfterAClosingThatCutTheOpeningShort) {
    OpenWith({});
    TapUI("Card/Close");
    RunFor(0.2);
    TapUI("Corner");
    // Escape follows the tap directly, while the panel is still on its way in.
    PressKey(Key::Escape);
    RunFor(0.2);
    EXPECT_FALSE(CheatMenuCanvas::Instance()->IsOpen());

    TapUI("Corner");
    RunFor(0.2);
    // A zero offset shows that the panel came all the way in and did not stay where the cut-off
    // opening had left it.
    EXPECT_EQ(Object("Panel").GetRectTransform().OffsetMin(), Vec2());
    EXPECT_TRUE(Testing::IsTappable(Object("Card/Close")));
}

TEST_F(CheatMenuTest, ADropdownOffersItsAssetsButForTheDemosOnes) {
    for (const char* name : {"1Red", "DEMO_Blue", "Green"}) {
        WriteAsset(fmt::format("paints/{}.json", name), R"({"type": "ColorPaletteData"})");
    }
    const AssetType type = AssetTypeOf<ColorPaletteData>();
    OpenWith({Cheat(DropdownCheatAttribute("Live", type, "paints", false), &Paint),
              Cheat(DropdownCheatAttribute("Buttoned", type, "paints", true), &Paint),
              Cheat(DropdownCheatAttribute("Empty", type, "nothing", true), &Paint)});
    EXPECT_THAT(Get<Dropdown>("Live/Choice").Options(), ElementsAre("1Red", "Green"));
    EXPECT_FALSE(Object("Live/Apply").ActiveSelf());

    TapUI("Live/Choice");
    TapUI("Green");
    TapUI("Buttoned/Apply");
    TapUI("Empty/Apply");
    // "Live" acts on the choice itself. "Buttoned" waits for its button and passes the option
    // selected from the start, the first. "Empty" found no assets, so its button calls nothing.
    EXPECT_THAT(TakeCalls(), ElementsAre("Green", "1Red"));
}

TEST_F(CheatMenuTest, ASliderActsAtOnceOrOnItsButton) {
    OpenWith({Cheat(SliderCheatAttribute("Lives", 99, 1, 9, false), &Note<int>),
              Cheat(SliderCheatAttribute("Speed", 0.125f, 0.f, 2.5f, true), &Note<float>)});
    // The start value of 99 is held to the maximum of 9, and doing so must not call the cheat.
    EXPECT_EQ(Shown("Lives"), "9");
    EXPECT_EQ(Shown("Speed"), "0.12");
    EXPECT_EQ(Get<Text>("Speed/Max").GetText(), "2.5");
    EXPECT_FALSE(Scene::FindObject("Lives/Apply"));
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // The tap lands in the middle of the bar, and halfway between 1 and 9 is 5.
    TapUI("Lives/Bar");
    EXPECT_THAT(TakeCalls(), ElementsAre("5"));
    Submit("Lives", "2");
    EXPECT_THAT(TakeCalls(), ElementsAre("2", "2"));
    EXPECT_EQ(Get<Slider>("Lives/Bar").Value(), 2.f);

    // Drags to the right edge of the screen, beyond the bar's end, so the value stops at the
    // maximum of 2.5. The cheat waits for Apply.
    Drag(Testing::ScreenPointOf(Object("Speed/Bar")), {539.f, 480.f});
    EXPECT_THAT(TakeCalls(), IsEmpty());
    TapUI("Speed/Apply");
    EXPECT_THAT(TakeCalls(), ElementsAre("2.5"));
}

TEST_F(CheatMenuTest, AStepperKeepsToItsRangeAndToNumbers) {
    Application::SetLanguage("fr");
    // "Level" has a step of 1 and a start of 0, which its minimum raises to 1. That is why Less is
    // disabled at first and More leads to 2, without a call until Apply or Return.
    OpenWith({Cheat(SelectionCheatAttribute("Level", 1, 0, 1, MOST), &Note<int>),
              Cheat(SelectionCheatAttribute("Zoom", 0.5f, 1.f, 0.f, 5.f), &Note<float>)});
    EXPECT_FALSE(Get<Button>("Level/Less").Interactable());
    TapUI("Level/More");
    EXPECT_EQ(Shown("Level"), "2");
    EXPECT_THAT(TakeCalls(), IsEmpty());

    struct Case {
        const char* entry;
        const char* typed;
        const char* shown;
        std::vector<std::string> calls;
    };
    // A lone "-" is no number, so the old value stays and nothing is called. Letters and points
    // are dropped from a whole number, which turns "1a.2" into 12. An empty text gives the
    // minimum, and a number too large for an int gives the maximum. "Zoom" shows two decimals but
    // passes on all that were typed. The cases run in order, as "-" relies on the 2 reached above.
    for (const Case& c : std::vector<Case>{{"Level", "-", "2", {}},
                                           {"Level", "0", "1", {"1"}},
                                           {"Level", "1a.2", "12", {"12"}},
                                           {"Level", "", "1", {"1"}},
                                           {"Zoom", "1,234", "1,23", {"1.234"}},
                                           {"Level", "99999999999", "2147483647", {"2147483647"}}}) {
        Submit(c.entry, c.typed);
        EXPECT_EQ(Shown(c.entry), c.shown) << c.typed;
        EXPECT_EQ(TakeCalls(), c.calls) << c.typed;
    }
    EXPECT_FALSE(Get<Button>("Level/More").Interactable());
    TapUI("Level/Less");
    TapUI("Level/Apply");
    // Typed without Return, so Apply itself has to pick up the new text.
    TypeInto("Level", "57");
    TapUI("Level/Apply");
    EXPECT_THAT(TakeCalls(), ElementsAre("2147483646", "57"));
}

TEST_F(CheatMenuTest, MarkedVisualsHideTogetherAndStartHiddenInTheNextScene) {
    const char* objects = R"([
        {"name": "Guide", "components": {"SpriteRenderer": {"color": "#ff0000"},
         "HideEntityCheat": {"m_HideSceneObject": true, "m_HasSpriteRenderer": true, "m_HideSpriteRenderer": true}}},
        {"name": "Path", "components": {"LineRenderer": {}, "MeshRenderer": {},
         "HideEntityCheat": {"m_HideLineRenderer": true, "m_HideCanvas": true}}},
        {"name": "Note", "rect": {}, "components": {"Text": {"color": "#00ff00"}, "Shadow": {},
         "HideEntityCheat": {"m_HasGraphics": true, "m_HideGraphics": true, "m_HasShadow": true, "m_HideShadow": true}}}])";
    const auto load = [&] {
        LoadObjects(objects);
        // The data of "Path" sets none of the m_Has flags, unlike that of the other two, so the
        // check is run on it before the first frames. It also asks to hide a canvas it does not
        // have, which must do no harm.
        Get<HideEntityCheat>("Path").CheckComponent();
        Step(2);
    };
    const auto expectShown = [](bool shown) {
        EXPECT_EQ(Object("Guide").ActiveSelf(), shown);
        EXPECT_EQ(Get<LineRenderer>("Path").Enabled(), shown);
        EXPECT_EQ(Get<Shadow>("Note").Enabled(), shown);
        // A hidden graphic turns transparent white instead of just losing its alpha, so its own
        // colour has to be kept elsewhere to come back.
        EXPECT_EQ(Get<Text>("Note").GetColor(), shown ? Color(0.f, 1.f, 0.f) : Color(1.f, 1.f, 1.f, 0.f));
        // The mesh renderer is not marked for hiding, so it stays enabled in both states.
        EXPECT_TRUE(Get<MeshRenderer>("Path").Enabled());
    };

    load();
    expectShown(true);
    HideEntityCheat::ToggleUI(false);
    expectShown(false);
    EXPECT_EQ(Get<SpriteRenderer>("Guide").GetColor().a, 0.f);

    // The switch outlives the scene, so the newly loaded objects start hidden.
    load();
    expectShown(false);
    HideEntityCheat::ToggleUI(true);
    Step();
    expectShown(true);
    // These objects have not been shown since they were loaded, so the red proves that their
    // colour was stored before the hiding replaced it.
    EXPECT_EQ(Get<SpriteRenderer>("Guide").GetColor(), Color(1.f, 0.f, 0.f));
}

}  // namespace
