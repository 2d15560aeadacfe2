/*
 * Turns the positions and phases of one pointer into enter, exit, press, drag, click and scroll
 * events. Follow first moves the pointer, which renews the hit and the hover chain, and then
 * presses, drags or releases. Press picks the targets for the whole gesture, Drag may drop some of
 * them, and Release clears them.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerDelivery.h"

namespace Engine {

using enum PointerEventType;

bool Pointer::IsCurrent() const {
    return m_Frame == Time::FrameCount();
}

void Pointer::MoveTo(Vec2 position) {
    m_Frame = Time::FrameCount();
    m_Data.delta = position - m_Data.position;
    m_Data.position = position;
    m_Data.hit = EventSystem::Raycast(position);
    Hover(m_Data.hit.object);
}

void Pointer::Hover(Ref<SceneObject> object) {
    if (m_Hovered.empty() ? !object : object && object == m_Hovered.front()) return;
    std::vector<Ref<SceneObject>> chain;
    for (Ref<Transform> at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
        chain.push_back(at->Object());
    }
    // Moving from button A to button B in the same panel changes the chain from A, panel to B,
    // panel: A gets an exit, B an enter and the panel neither.
    const std::vector<Ref<SceneObject>> before = std::exchange(m_Hovered, chain);
    for (const Ref<SceneObject>& left : before) {
        if (std::ranges::count(chain, left) == 0) DeliverPointerEvent(left, PointerExit, m_Data);
    }
    for (const Ref<SceneObject>& entered : chain) {
        if (std::ranges::count(before, entered) == 0) DeliverPointerEvent(entered, PointerEnter, m_Data);
    }
}

void Pointer::Follow(const Touch& touch) {
    MoveTo(touch.position);
    if (touch.phase == TouchPhase::Began) return Press();
    // The phase Ended drags too, so the last movement arrives before the release.
    if (touch.phase != TouchPhase::Canceled) Drag();
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        Release(touch.phase == TouchPhase::Ended);
        if (m_Data.pointerId != 0) Hover({});
    }
}

void Pointer::Scroll(Vec2 notches) {
    // Without a move in this frame the stored hit may be stale, so the same position is cast
    // again.
    if (!IsCurrent()) MoveTo(m_Data.position);
    m_Data.scrollDelta = notches;
    EventSystem::Send(m_Data.hit.object, PointerEventType::Scroll, m_Data);
    m_Data.scrollDelta = {};
}

void Pointer::Press() {
    // A new touch may begin far from the last one, and that jump is no movement.
    m_Data.delta = {};
    m_Data.pressPosition = m_Data.position;
    m_Data.pressHit = m_Data.hit;
    m_Data.dragging = false;

    const Ref<SceneObject> hit = m_Data.hit.object;
    m_Clicked = EventSystem::FindHandler(hit, PointerClick);
    m_Dragged = EventSystem::FindHandler(hit, PointerEventType::Drag);
    m_Pressed = EventSystem::Send(hit, PointerDown, m_Data);
    if (!m_Pressed) m_Pressed = m_Clicked ? m_Clicked : EventSystem::FindHandler(hit, PointerUp);
    DeliverPointerEvent(m_Dragged, InitializePotentialDrag, m_Data);
}

void Pointer::Drag() {
    if (!m_Dragged || m_Data.delta == Vec2()) return;
    if (!m_Data.dragging) {
        const DragHandler* handler = FindEnabled<DragHandler>(*m_Dragged);
        const float threshold = handler && handler->UsesDragThreshold() ? EventSystem::DragThreshold() : 0.f;
        // With a threshold of 10, a move from (0, 0) to (6, 8) covers exactly 10 and starts the
        // drag.
        if (glm::distance(m_Data.position, m_Data.pressPosition) < threshold) return;

        m_Data.dragging = true;
        if (m_Clicked != m_Dragged) m_Clicked = {};
        // Dragging a list by a button in it releases the button early and, by the line above,
        // cancels its click. Emptying m_Pressed keeps Release from sending that button a second
        // PointerUp.
        if (m_Pressed != m_Dragged) DeliverPointerEvent(std::exchange(m_Pressed, {}), PointerUp, m_Data);
        DeliverPointerEvent(m_Dragged, BeginDrag, m_Data);
    }
    DeliverPointerEvent(m_Dragged, PointerEventType::Drag, m_Data);
}

void Pointer::Release(bool mayClick) {
    DeliverPointerEvent(m_Pressed, PointerUp, m_Data);
    // The click needs the same handler under the pointer as at the press. A canceled touch skips
    // it but still gets its PointerUp and EndDrag.
    if (mayClick && m_Clicked == EventSystem::FindHandler(m_Data.hit.object, PointerClick)) {
        DeliverPointerEvent(m_Clicked, PointerClick, m_Data);
    }
    if (m_Data.dragging) DeliverPointerEvent(m_Dragged, EndDrag, m_Data);
    m_Data.dragging = false;
    m_Pressed = m_Clicked = m_Dragged = {};
}

}  // namespace Engine
