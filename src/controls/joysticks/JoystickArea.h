#pragma once

#include "controls/joysticks/IJoystick.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEvents.h"

namespace Kestrune::Controls {

/// Base of the joysticks: a UI rectangle that catches pointers all over, with the joystick's picture as a child.
class JoystickArea : public Engine::Component,
                     public IJoystick,
                     public Engine::PointerDownHandler,
                     public Engine::DragHandler,
                     public Engine::PointerUpHandler {
public:
    static void Describe(Engine::Fields<JoystickArea>& fields);

    bool IsDragging() const { return m_IsDragging; }
    bool UsesDragThreshold() const override { return false; }

protected:
    /// A derived class that overrides it calls this one.
    void OnCreate() override;
    /// The anchored position at which `m_Joystick` would lie under that pixel.
    Engine::Vec2 ToAnchored(Engine::Vec2 screenPosition) const;

    Engine::Ref<Engine::RectTransform> m_Joystick;
    Engine::Vec2 m_AnchorPosition;  ///< The centre that drags are measured from, as an anchored position.
    bool m_IsDragging = false;
};

}  // namespace Kestrune::Controls
