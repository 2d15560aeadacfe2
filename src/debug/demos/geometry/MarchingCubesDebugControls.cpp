/*
 * Edits a marching cubes grid with the mouse and keeps the main camera in orbit around it. Each
 * frame applies the zoom, then either turns or sculpts, and last places the camera from the yaw,
 * pitch and distance in `m_SphericalCoordinates`. Zoom limits scale with the grid's largest side.
 */
#include "debug/demos/geometry/MarchingCubesDebugControls.h"

#include "debug/demos/geometry/PointerRay.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Kestrune::MarchingCubes::Demo {

using namespace Engine;

namespace {

constexpr float UNITS_PER_NOTCH = 0.2f;
constexpr float DEGREES_PER_PIXEL = 0.3f;
// Just short of vertical, where yaw and roll would turn about the same axis.
constexpr float MAX_PITCH = 89.9f;

// In sides of the grid.
constexpr float START_DISTANCE = 2.f;
constexpr float MAX_DISTANCE = 4.f;

}  // namespace

void MarchingCubesDebugControls::Describe(Fields<MarchingCubesDebugControls>& fields) {
    fields.Add("m_Grid", &MarchingCubesDebugControls::m_Grid);
    fields.Add("m_Radius", &MarchingCubesDebugControls::m_Radius);
    fields.Add("m_SphericalCoordinates", &MarchingCubesDebugControls::m_SphericalCoordinates);
}

void MarchingCubesDebugControls::OnCreate() {
    m_CameraTransform = Camera::Main()->GetTransform();
    // Replaces the distance given in the field; yaw and pitch are kept. A grid with a largest side
    // of 3 starts at 6.
    m_SphericalCoordinates.z = START_DISTANCE * LargestSide();
    UpdateCameraPosition();
}

void MarchingCubesDebugControls::OnUpdate() {
    float& distance = m_SphericalCoordinates.z;
    // For a largest side of 3 the distance stays within 0 and 12.
    distance = Clamp(distance - Input::MouseScroll().y * UNITS_PER_NOTCH, 0.f, MAX_DISTANCE * LargestSide());
    Input::GetKey(Key::LeftAlt) ? Orbit() : Sculpt();
    // Stored in every frame, also while sculpting, so that pressing Alt in the middle of a drag
    // does not make the view jump.
    m_PreviousMousePosition = Input::MousePosition();
    UpdateCameraPosition();
}

void MarchingCubesDebugControls::Orbit() {
    // The frame of the press is skipped, so movement from before it does not turn the camera.
    if (!Input::GetMouseButton() || Input::GetMouseButtonDown()) return;
    // A drag of 100 pixels turns by 30 degrees.
    const Vec2 turn = (Input::MousePosition() - m_PreviousMousePosition) * DEGREES_PER_PIXEL;
    m_SphericalCoordinates.x += turn.x;
    m_SphericalCoordinates.y = Clamp(m_SphericalCoordinates.y - turn.y, -MAX_PITCH, MAX_PITCH);
}

void MarchingCubesDebugControls::Sculpt() {
    if (Input::GetMouseButton(MouseButton::Left)) DigRaycast(false);
    if (Input::GetMouseButton(MouseButton::Right)) DigRaycast(true);
    if (Input::GetMouseButton(MouseButton::Middle)) {
        // Needs no ray, so it works wherever the pointer is, even if the grid is empty there.
        m_Grid->Fill({}, m_Radius);
        m_Grid->UpdateGrid();
    }
}

// `inverse` fills instead of digging. Without a point under the pointer, the grid is left alone.
void MarchingCubesDebugControls::DigRaycast(bool inverse) {
    const std::optional<Vec3> point = Demos::GetPosition(Input::MousePosition());
    if (!point) return;
    inverse ? m_Grid->Fill(*point, m_Radius) : m_Grid->Dig(*point, m_Radius);
    m_Grid->UpdateGrid();
}

void MarchingCubesDebugControls::UpdateCameraPosition() {
    Vec3 center = m_Grid->GetCenter();
    // A NaN center would spread into the camera's position, so the origin takes its place.
    if (std::isnan(center.x)) center = {};
    const Quat rotation = FromEuler({m_SphericalCoordinates.y, m_SphericalCoordinates.x, 0.f});
    // Steps back from the center along the view: with yaw and pitch 0 and a distance of 4, the
    // offset is (0, 0, -4).
    m_CameraTransform->SetPosition(center + rotation * Vec3(0.f, 0.f, -m_SphericalCoordinates.z));
    m_CameraTransform->SetRotation(rotation);
}

float MarchingCubesDebugControls::LargestSide() const {
    const Vec3 size = m_Grid->WorldSize();
    return std::max({size.x, size.y, size.z});
}

}  // namespace Kestrune::MarchingCubes::Demo
