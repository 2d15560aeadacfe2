#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

/// What the event system sends, and the interfaces by which a component receives it:
///
///     class Knob : public Engine::Component, public Engine::DragHandler {
///         void OnDrag(const Engine::PointerData& pointer) override;
///     };
///
/// An event goes to the object that was hit, or else to its nearest ancestor with an enabled handler of that kind, and
/// there to every such handler. After the press, the pointer's up and drag events stay with the objects chosen then.
namespace Engine {

class Camera;
class SceneObject;

/// What lies under a screen position: a graphic or a 2D collider.
struct PointerHit {
    Ref<SceneObject> object;  ///< False when nothing was hit.
    Ref<Camera> camera;       ///< False on an overlay canvas, whose world coordinates are screen pixels.
    Vec3 worldPosition;
    bool isUI = false;
};

/// Positions are pixels from the screen's bottom-left corner.
struct PointerData {
    int pointerId = 0;  ///< The finger; 0 is also the mouse.
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    Vec2 pressPosition;
    Vec2 scrollDelta;  ///< Notches of the wheel.
    bool dragging = false;
    PointerHit hit;
    PointerHit pressHit;
};

enum class PointerEventType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
};

/// Enter and exit reach the object under the pointer and all its ancestors.
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerData& pointer) = 0;
};

struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerData& pointer) = 0;
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerData& pointer) = 0;
};

/// The press has ended, wherever the pointer is: it was lifted or cancelled, or another object began to drag.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerData& pointer) = 0;
};

/// Follows the up event when the pointer is lifted over the object it went down on.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerData& pointer) = 0;
};

/// At the press. This, begin and end reach only an object that also has a `DragHandler`.
struct InitializePotentialDragHandler {
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerData& pointer) = 0;
};

struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerData& pointer) = 0;
};

/// In each frame in which the pressed pointer moves, once the drag has begun.
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerData& pointer) = 0;
    /// When false, the drag begins with the first movement instead of after `EventSystem::DragThreshold`.
    virtual bool UsesDragThreshold() const { return true; }
};

struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerData& pointer) = 0;
};

struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerData& pointer) = 0;
};

}  // namespace Engine
