#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/PointerEvents.h"

namespace Engine {
class Dropdown;
class EventTrigger;
class InputField;
class SceneObject;
class Slider;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace UIExtensions {

/// These set the value without raising the control's change event.
void SetValue(Engine::Slider& slider, float value);
void SetValue(Engine::Toggle& toggle, bool value);
void SetValue(Engine::InputField& inputField, std::string value);
void SetValue(Engine::Dropdown& dropdown, int value);

/// The selected option. Raises `OutOfRangeError` when there are none.
const std::string& StringValue(const Engine::Dropdown& dropdown);
/// Selects the first option with that text, if any, and raises the change event.
void SetStringValue(Engine::Dropdown& dropdown, std::string_view text);

/// The listener ends with its owner.
void AddListener(Engine::EventTrigger& trigger, Engine::PointerEventType eventType, Engine::Owner owner,
                 std::function<void(const Engine::PointerData&)> listener);
void RemoveAllListeners(Engine::EventTrigger& trigger, Engine::PointerEventType eventType);

/// On the object and all its descendants, inactive ones included.
void SetAllGraphicsEnabled(Engine::SceneObject& object, bool enabled);
void EnableAllGraphics(Engine::SceneObject& object);
void DisableAllGraphics(Engine::SceneObject& object);

/// The toggle that is on. Raises `InvalidOperationError` when none is.
Engine::Toggle& GetActiveElement(const Engine::ToggleGroup& group);
/// Turns on the toggle of that number among the group's descendants, and with `exclusive` all the others off.
void SetActiveElement(Engine::ToggleGroup& group, int index, bool exclusive);

}  // namespace UIExtensions
