/*
 * Makes the rectangle catch pointers and converts their pixels into the joystick's anchored
 * coordinates.
 */
#include "controls/joysticks/JoystickArea.h"

#include "engine/ui/RectUtility.h"
#include "widgets/ui/NonDrawingGraphic.h"

namespace Kestrune::Controls {

using namespace Engine;

void JoystickArea::Describe(Fields<JoystickArea>& fields) {
    fields.Add("m_Joystick", &JoystickArea::m_Joystick);
}

void JoystickArea::OnCreate() {
    Object().AddComponent<Widgets::NonDrawingGraphic>();
}

Vec2 JoystickArea::ToAnchored(Vec2 screenPosition) const {
    const Rect& area = GetRectTransform().GetRect();
    // Subtracts the anchor's own local point. In an area 400 wide with its pivot in the middle and
    // the anchor at the left edge, that is -200, so local x -50 becomes 150.
    return RectUtility::ScreenToLocal(GetRectTransform(), screenPosition) -
           (area.Min() + area.Size() * m_Joystick->AnchorMin());
}

}  // namespace Kestrune::Controls
