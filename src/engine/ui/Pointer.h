#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

/// One finger, or the mouse, as the event system follows it: what it is over, has pressed and drags.
class Pointer {
public:
    explicit Pointer(int id) { m_Data.pointerId = id; }

    const PointerData& Data() const { return m_Data; }
    /// Whether it has been moved, touched or scrolled in this frame, so that its hit is fresh.
    bool IsCurrent() const;

    /// Looks at what is under the position, and sends the exit and enter events.
    void MoveTo(Vec2 position);
    void Follow(const Touch& touch);
    void Scroll(Vec2 notches);

private:
    void Hover(Ref<SceneObject> object);
    void Press();
    void Drag();
    void Release(bool mayClick);

    PointerData m_Data;
    std::int64_t m_Frame = -1;
    std::vector<Ref<SceneObject>> m_Hovered;  ///< The object under it, then its ancestors.
    Ref<SceneObject> m_Pressed;
    Ref<SceneObject> m_Clicked;
    Ref<SceneObject> m_Dragged;
};

}  // namespace Engine
