#pragma once

#include "procedural/cubes/MarchingCubesGrid.h"

namespace Kestrune::MarchingCubes::Demo {

/// The left button digs, the right one fills, and the middle one fills at the world's origin. With the left Alt key,
/// dragging turns the main camera around the grid instead; the wheel zooms.
class MarchingCubesDebugControls final : public Engine::Component {
public:
    static void Describe(Engine::Fields<MarchingCubesDebugControls>& fields);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Orbit();
    void Sculpt();
    void DigRaycast(bool inverse);
    void UpdateCameraPosition();
    float LargestSide() const;

    Engine::Ref<MarchingCubesGrid> m_Grid;
    float m_Radius = 0.05f;
    Engine::Vec3 m_SphericalCoordinates{30.f, 20.f, 10.f};  ///< Yaw and pitch in degrees, and the distance.

    Engine::Ref<Engine::Transform> m_CameraTransform;
    Engine::Vec2 m_PreviousMousePosition;
};

}  // namespace Kestrune::MarchingCubes::Demo
