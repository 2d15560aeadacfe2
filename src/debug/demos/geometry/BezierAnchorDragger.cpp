/*
 * Lets the mouse reshape a Bezier path through handles created at start. A press picks a handle,
 * and while the button is held each frame moves it, then the curve's point, the path's renderer
 * and the spheres. The object must carry a `BezierPath` and a `BezierCurveDemo`.
 */
#include "debug/demos/geometry/BezierAnchorDragger.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "procedural/bezier/BezierPath.h"

namespace Kestrune::Bezier::Demo {

using namespace Engine;

void BezierAnchorDragger::Describe(Fields<BezierAnchorDragger>& fields) {
    fields.Add("m_HandleTemplate", &BezierAnchorDragger::m_HandleTemplate);
}

void BezierAnchorDragger::OnStart() {
    BezierPath& path = *GetComponent<BezierPath>();
    // Anchors lie `POINT_BUFFER_PADDING` points apart, so handle `i` belongs to curve point `i *
    // POINT_BUFFER_PADDING`. `DragToPointer` relies on this order.
    for (int anchor = 0; anchor < path.Curve().NumPoints(); anchor += BezierCurve::POINT_BUFFER_PADDING) {
        m_Handles.push_back(Instantiate(m_HandleTemplate, path.GetPointPosition(anchor), Quat()));
    }
}

void BezierAnchorDragger::OnUpdate() {
    // Each press replaces the choice, so a press beside the handles clears it and the drag does
    // nothing.
    if (Input::GetMouseButtonDown()) m_Dragged = HandleUnderPointer();
    if (Input::GetMouseButton() && m_Dragged) DragToPointer(*m_Dragged);
}

std::optional<int> BezierAnchorDragger::HandleUnderPointer() const {
    const auto hit = Physics3D::Raycast(Camera::Main()->ScreenPointToRay(Input::MousePosition()));
    if (!hit) return {};
    // The ray may hit some other collider, which is not in the list and gives no handle. A hit on
    // the third handle gives 2.
    const auto handle = std::ranges::find(m_Handles, Ref<SceneObject>(hit->collider->Object()));
    return handle == m_Handles.end() ? std::nullopt : std::optional<int>(handle - m_Handles.begin());
}

void BezierAnchorDragger::DragToPointer(int handle) {
    const Camera& camera = *Camera::Main();
    Transform& transform = m_Handles[handle]->GetTransform();
    // Keeps the handle within the screen when the pointer leaves it.
    const Vec2 pixel = glm::clamp(Input::MousePosition(), Vec2(), Vec2(Screen::Size()));
    // Reuses the handle's present screen depth, so a drag neither brings it closer nor pushes it
    // away.
    transform.SetPosition(camera.ScreenToWorldPoint({pixel, camera.WorldToScreenPoint(transform.Position()).z}));

    BezierPath& path = *GetComponent<BezierPath>();
    path.Curve().MovePoint(handle * BezierCurve::POINT_BUFFER_PADDING, path.ToCurve(transform.Position()));
    path.Renderer().UpdatePoints();
    // Must follow `MovePoint`, since the spheres are placed along the path as it then is.
    GetComponent<BezierCurveDemo>()->PlaceSpheres();
}

}  // namespace Kestrune::Bezier::Demo
