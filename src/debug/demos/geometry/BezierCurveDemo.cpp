/*
 * Keeps one sphere for each evenly spaced point of the path. Spheres are reused between calls, so
 * repeated calls during a drag create or destroy only the difference in number.
 */
#include "debug/demos/geometry/BezierCurveDemo.h"

#include "engine/scene/Transform.h"
#include "procedural/bezier/BezierPath.h"

namespace Kestrune::Bezier::Demo {

using namespace Engine;

void BezierCurveDemo::Describe(Fields<BezierCurveDemo>& fields) {
    fields.Add("m_Spacing", &BezierCurveDemo::m_Spacing);
    fields.Add("m_Resolution", &BezierCurveDemo::m_Resolution);
    fields.Add("m_SphereTemplate", &BezierCurveDemo::m_SphereTemplate);
}

void BezierCurveDemo::PlaceSpheres() {
    const std::vector<Vec3> points = GetComponent<BezierPath>()->CalculateEvenlySpacedPoints(m_Spacing, m_Resolution);
    // Trims from the back: with 12 spheres and 9 points, the last three go.
    for (; m_Spheres.size() > points.size(); m_Spheres.pop_back()) DestroyImmediate(m_Spheres.back());
    while (m_Spheres.size() < points.size()) m_Spheres.push_back(Instantiate(m_SphereTemplate, GetTransform()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        m_Spheres[i]->GetTransform().SetPosition(points[i]);
        // Half the spacing leaves gaps: at 0.1, a template of diameter 1 shrinks to 0.05, if the
        // parent is not scaled.
        m_Spheres[i]->GetTransform().SetLocalScale(m_Spacing * 0.5f);
    }
}

}  // namespace Kestrune::Bezier::Demo
