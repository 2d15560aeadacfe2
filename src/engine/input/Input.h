#pragma once

#include <span>
#include <string>

#include "engine/core/FunctionRef.h"
#include "engine/input/InputEvent.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       ///< Pixels from the bottom-left corner.
    Vec2 deltaPosition;  ///< Since the last frame.
};

/// The input of this frame. The mouse is also finger 0 and finger 0 is also the mouse, so code may read either.
/// Every press lasts at least a frame: a release in the frame of its press is reported in the next.
namespace Input {

/// Queues an event for the next frame. The device and the tests both come in here.
void Inject(InputEvent event);

/// The fingers that are down or were lifted in this frame, oldest first.
std::span<const Touch> Touches();

Vec2 MousePosition();
Vec2 MouseScroll();
bool GetMouseButton(MouseButton button = MouseButton::Left);
bool GetMouseButtonDown(MouseButton button = MouseButton::Left);
bool GetMouseButtonUp(MouseButton button = MouseButton::Left);

bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
/// `GetKeyDown`, and again each time a held key repeats: for editing text.
bool GetKeyRepeat(Key key);
/// UTF-8, without control characters.
const std::string& TypedText();

/// Whether the device has reported an attitude.
bool HasGyroscope();
Quat Attitude();

/// For the runtime: turns the queue into this frame's state, and passes on the events that concern the application.
void BeginFrame(FunctionRef<void(const InputEvent&)> onApplicationEvent);

}  // namespace Input

}  // namespace Engine
