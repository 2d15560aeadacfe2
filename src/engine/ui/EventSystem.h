#pragma once

#include <vector>

#include "engine/ui/PointerEvents.h"

/// Turns the frame's touches into pointer events, before the updates. It is always there and needs no scene object.
/// Each pointer hits the topmost graphic under a `GraphicRaycaster`, or else the nearest 2D collider seen by a camera
/// that has a `Physics2DRaycaster`.
namespace Engine::EventSystem {

/// What a press at that position would land on.
PointerHit Raycast(Vec2 screenPosition);
/// The topmost graphic there, ignoring colliders.
PointerHit RaycastUI(Vec2 screenPosition);

/// The object or its nearest ancestor that has an enabled handler for the event; false when there is none.
Ref<SceneObject> FindHandler(Ref<SceneObject> object, PointerEventType type);
/// Sends a made-up event to `FindHandler(object, type)`, and returns that object. Errors in handlers are logged.
Ref<SceneObject> Send(Ref<SceneObject> object, PointerEventType type, const PointerData& pointer);

/// Pixels that a pressed pointer travels before a drag begins.
float DragThreshold();

/// For the runtime.
void Update();

}  // namespace Engine::EventSystem
