#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Kestrune::Bezier::Demo {

/// Strings spheres along the `BezierPath` of its object.
class BezierCurveDemo final : public Engine::Component {
public:
    static void Describe(Engine::Fields<BezierCurveDemo>& fields);

    /// For the path as it is now. It runs at start.
    void PlaceSpheres();

private:
    void OnStart() override { PlaceSpheres(); }

    float m_Spacing = 0.1f;
    float m_Resolution = 10.f;
    Engine::Ref<Engine::SceneObject> m_SphereTemplate;  ///< Of diameter 1.

    std::vector<Engine::Ref<Engine::SceneObject>> m_Spheres;
};

}  // namespace Kestrune::Bezier::Demo
