#pragma once

#include <optional>

#include "debug/demos/geometry/BezierCurveDemo.h"

namespace Kestrune::Bezier::Demo {

/// Puts a handle on each anchor of its object's path, and lets the mouse drag them in the plane that faces the camera.
class BezierAnchorDragger final : public Engine::Component {
public:
    static void Describe(Engine::Fields<BezierAnchorDragger>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;
    std::optional<int> HandleUnderPointer() const;
    void DragToPointer(int handle);

    Engine::Ref<Engine::SceneObject> m_HandleTemplate;  ///< With a 3D collider.

    std::vector<Engine::Ref<Engine::SceneObject>> m_Handles;
    std::optional<int> m_Dragged;
};

}  // namespace Kestrune::Bezier::Demo
