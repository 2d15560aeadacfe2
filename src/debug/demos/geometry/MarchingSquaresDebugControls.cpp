/*
 * Digs into a marching squares grid under the pointer for as long as the mouse button is held. The
 * shape is a circle or a rotated rectangle, and `SwitchDigMethod` changes between them.
 */
#include "debug/demos/geometry/MarchingSquaresDebugControls.h"

#include "debug/demos/geometry/PointerRay.h"
#include "engine/input/Input.h"

namespace Kestrune::MarchingSquares::Demo {

using namespace Engine;

void MarchingSquaresDebugControls::Describe(Fields<MarchingSquaresDebugControls>& fields) {
    fields.Add("m_Grid", &MarchingSquaresDebugControls::m_Grid);
    fields.Add("m_DigMethod", &MarchingSquaresDebugControls::m_DigMethod);
    fields.Add("m_CircleRadius", &MarchingSquaresDebugControls::m_CircleRadius);
    fields.Add("m_RectangleSize", &MarchingSquaresDebugControls::m_RectangleSize);
    fields.Add("m_RectangleRotation", &MarchingSquaresDebugControls::m_RectangleRotation);
}

void MarchingSquaresDebugControls::SwitchDigMethod() {
    m_DigMethod = m_DigMethod == DigMethod::Circle ? DigMethod::Rectangle : DigMethod::Circle;
}

// Digs again in each frame of a hold, so a drag cuts a trail of separate shapes, spaced by how far
// the pointer moves between frames.
void MarchingSquaresDebugControls::OnUpdate() {
    if (!Input::GetMouseButton()) return;
    const std::optional<Vec3> point = Demos::GetPosition(Input::MousePosition());
    // Nothing under the pointer means no dig, and no update of the grid either.
    if (!point) return;
    if (m_DigMethod == DigMethod::Rectangle) {
        m_Grid->Dig(*point, m_RectangleSize.x, m_RectangleSize.y, m_RectangleRotation);
    } else {
        m_Grid->Dig(*point, m_CircleRadius);
    }
    // Runs once after either shape, so that the grid takes up the dig in the same frame.
    m_Grid->UpdateGrid();
}

}  // namespace Kestrune::MarchingSquares::Demo
