/*
 * Finds the 2D collider under a screen position by following the camera's ray to the plane z = 0.
 */
#include "engine/ui/Physics2DRaycaster.h"

#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Engine {

void Physics2DRaycaster::Describe(Fields<Physics2DRaycaster>& fields) {
    fields.Add("eventMask", &Physics2DRaycaster::m_EventMask);
}

PointerHit Physics2DRaycaster::Raycast(Vec2 screenPosition) const {
    const Ref<Camera> camera = GetComponent<Camera>();
    const Ray ray = camera->ScreenPointToRay(screenPosition);
    const std::optional<float> distance = Plane{.normal = {0.f, 0.f, 1.f}}.Intersect(ray);
    // A ray that does not meet the plane hits nothing.
    if (!distance) return {};

    const Vec2 point = ray.PointAt(*distance);
    // A layer has to be in both masks: 0110 and 0011 leave 0010.
    const Ref<Collider2D> collider = Physics2D::OverlapPoint(point, {m_EventMask.bits & camera->CullingMask().bits});
    if (!collider) return {};
    // The point lies on the plane, so the depth comes from the collider.
    return {.object = collider->Object(),
            .camera = camera,
            .worldPosition = {point, collider->GetTransform().Position().z}};
}

}  // namespace Engine
