/*
 * Changes sliders, dropdowns, toggles and event triggers through helper functions and checks both
 * the new state and who was told about it. Each test loads a canvas from JSON and works on the
 * components it finds there. Listeners count calls, so a silent change is told from an announced
 * one by the counter.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/FoundationTest.h"
#include "foundation/core/UIExtensions.h"

namespace {

using namespace Engine;
using namespace UIExtensions;
using UIExtensionsTest = Testing::FoundationTest;

TEST_F(UIExtensionsTest, OnlySelectingByTextTellsTheListeners) {
    LoadObjects(R"([{"template": "ui/Canvas", "children": [{"template": "ui/Slider"},
        {"template": "ui/Dropdown", "components": {"Dropdown": {"options": ["Red", "Green", "Blue"]}}}]}])");
    Slider& slider = Get<Slider>("Slider");
    Dropdown& dropdown = Get<Dropdown>("Dropdown");
    int changes = 0;
    slider.OnValueChanged.SubscribeForever([&](float) { ++changes; });
    dropdown.OnValueChanged.SubscribeForever([&](int) { ++changes; });

    SetValue(slider, 0.5f);
    SetValue(dropdown, 1);
    // No option is called Pink, so the choice stays at Green and no listener is called.
    SetStringValue(dropdown, "Pink");
    EXPECT_EQ(slider.Value(), 0.5f);
    EXPECT_EQ(StringValue(dropdown), "Green");
    EXPECT_EQ(changes, 0);

    SetStringValue(dropdown, "Blue");
    EXPECT_EQ(dropdown.Value(), 2);
    // The one change counted so far comes from choosing Blue; the two SetValue calls added
    // nothing.
    EXPECT_EQ(changes, 1);
}

TEST_F(UIExtensionsTest, AGroupsTogglesAreChosenByNumber) {
    LoadObjects(
        R"([{"name": "Group", "template": "ui/Canvas", "components": {"ToggleGroup": {"allowSwitchOff": true}}, "children": [
        {"name": "A", "components": {"Toggle": {"group": "Group"}}}, {"name": "B", "components": {"Toggle": {"group": "Group"}}},
        {"name": "Loose", "components": {"Toggle": {"isOn": true}}}]}])");
    ToggleGroup& group = Get<ToggleGroup>("Group");
    // allowSwitchOff lets the group rest with no toggle on, and then there is no active element to
    // return.
    EXPECT_THROW(GetActiveElement(group), InvalidOperationError);

    // The toggle is picked by its place among the children, counted from 0. With false, a child
    // that does not belong to the group keeps its state; with true, Loose is switched off too.
    SetActiveElement(group, 1, false);
    EXPECT_EQ(GetActiveElement(group).Object().Name(), "B");
    EXPECT_TRUE(Get<Toggle>("Loose").IsOn());
    SetActiveElement(group, 0, true);
    EXPECT_EQ(GetActiveElement(group).Object().Name(), "A");
    EXPECT_FALSE(Get<Toggle>("Loose").IsOn());
}

TEST_F(UIExtensionsTest, AListenerHearsTapsUntilItIsRemovedOrTheGraphicsAreOff) {
    LoadObjects(
        R"([{"template": "ui/Canvas", "children": [{"name": "Pad", "components": {"Image": {}, "EventTrigger": {}}}]}])");
    EventTrigger& trigger = Get<EventTrigger>("Pad");
    int taps = 0;
    AddListener(trigger, PointerEventType::PointerClick, trigger, [&](const PointerData&) { ++taps; });

    // Without graphics the pad offers nothing for a pointer to hit. Of the three taps, just the
    // one between enabling and removal is counted.
    DisableAllGraphics(Object("Canvas"));
    Tap({270, 480});
    EXPECT_EQ(taps, 0);
    EnableAllGraphics(Object("Canvas"));
    Tap({270, 480});
    RemoveAllListeners(trigger, PointerEventType::PointerClick);
    Tap({270, 480});
    EXPECT_EQ(taps, 1);
}

}  // namespace
