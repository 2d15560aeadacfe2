/*
 * Applies a constant force to the body behind each collider reported as staying, and skips
 * colliders without a body.
 */
#include "widgets/scene/WindZone2D.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "foundation/core/VectorExtensions.h"

namespace Kestrune::Widgets {

using namespace Engine;

void WindZone2D::Describe(Fields<WindZone2D>& fields) {
    fields.Add("m_Angle", &WindZone2D::m_Angle);
    fields.Add("m_Strength", &WindZone2D::m_Strength);
}

void WindZone2D::OnTriggerStay2D(Collider2D& other) {
    // A strength of 5 at 90 degrees gives the force (0, 5).
    if (const Ref<Rigidbody2D> body = other.AttachedBody())
        body->AddForce(VectorExtensions::Rotate({m_Strength, 0.f}, m_Angle));
}

}  // namespace Kestrune::Widgets
