/*
 * Sets and reads UI controls, and works on groups of them found below an object. The `SetValue`
 * overloads are silent, for showing a state in a control without its listeners reacting;
 * `SetStringValue` goes through the notifying setter instead.
 */
#include "foundation/core/UIExtensions.h"

#include <algorithm>

#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/core/CheckedAt.h"

namespace UIExtensions {

using namespace Engine;

void SetValue(Slider& slider, float value) {
    slider.SetValueWithoutNotify(value);
}

void SetValue(Toggle& toggle, bool value) {
    toggle.SetIsOnWithoutNotify(value);
}

void SetValue(InputField& inputField, std::string value) {
    inputField.SetTextWithoutNotify(std::move(value));
}

void SetValue(Dropdown& dropdown, int value) {
    dropdown.SetValueWithoutNotify(value);
}

// The reference points into the dropdown's own options, so copy the text if the options may
// change.
const std::string& StringValue(const Dropdown& dropdown) {
    return Kestrune::Core::CheckedAt(dropdown.Options(), dropdown.Value());
}

void SetStringValue(Dropdown& dropdown, std::string_view text) {
    const auto& options = dropdown.Options();
    const auto found = std::ranges::find(options, text);
    // The distance from the start is the option's index, so a match on the third gives 2. Without
    // an exact match the selection stays and no event is raised.
    if (found != options.end()) dropdown.SetValue(static_cast<int>(found - options.begin()));
}

void AddListener(EventTrigger& trigger, PointerEventType eventType, Owner owner,
                 std::function<void(const PointerData&)> listener) {
    trigger.On(eventType).Subscribe(owner, std::move(listener));
}

void RemoveAllListeners(EventTrigger& trigger, PointerEventType eventType) {
    trigger.RemoveAll(eventType);
}

void SetAllGraphicsEnabled(SceneObject& object, bool enabled) {
    // This switches the graphic components and leaves the objects' own active state alone.
    for (const auto graphic : object.GetComponentsInChildren<Graphic>(Inactive::Include)) graphic->SetEnabled(enabled);
}

void EnableAllGraphics(SceneObject& object) {
    SetAllGraphicsEnabled(object, true);
}

void DisableAllGraphics(SceneObject& object) {
    SetAllGraphicsEnabled(object, false);
}

Toggle& GetActiveElement(const ToggleGroup& group) {
    const Ref<Toggle> active = group.ActiveToggle();
    if (!active) throw InvalidOperationError("No toggle of the group is on");
    return *active;
}

void SetActiveElement(ToggleGroup& group, int index, bool exclusive) {
    int number = 0;
    for (const auto toggle : group.GetComponentsInChildren<Toggle>()) {
        // Compared before counting up, so the first toggle is number 0.
        const bool chosen = number++ == index;
        // The loop goes on after the match, so that later toggles are turned off too. With
        // `exclusive`, an index that fits no toggle turns them all off; without it, nothing is
        // set.
        if (chosen || exclusive) toggle->SetIsOn(chosen);
    }
}

}  // namespace UIExtensions
