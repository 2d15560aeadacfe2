/*
 * Switches layers in a camera's culling mask by name, and converts between horizontal and vertical
 * view sizes and between world and screen positions.
 */
#include "foundation/core/CameraExtensions.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/scene/Transform.h"

namespace CameraExtensions {

using namespace Engine;

namespace {

int LayerNamed(std::string_view maskName) {
    if (maskName.empty()) throw ArgumentNullError("maskName");
    return Layers::Get(maskName);
}

}  // namespace

void AddCulling(Camera& c, std::string_view maskName) {
    c.SetCullingMask(c.CullingMask().With(LayerNamed(maskName)));
}

void RemoveCulling(Camera& c, std::string_view maskName) {
    c.SetCullingMask(c.CullingMask().Without(LayerNamed(maskName)));
}

Vec2 GetNormalizedScreenPosition(const Camera& c, Vec3 position) {
    return Vec2(c.WorldToScreenPoint(position)) / Vec2(c.PixelViewport().Size());
}

void SetHorizontalFOV(Camera& c, float fov) {
    // The tangents of the half angles scale with the aspect, the angles do not: 90 degrees across
    // at aspect 2 gives 2 * atan(1 / 2), about 53 degrees of height.
    c.SetFieldOfView(2.f * std::atan(std::tan(fov / 2.f * DEG_TO_RAD) / c.Aspect()) * RAD_TO_DEG);
}

void SetHorizontalOrthographicSize(Camera& c, float size) {
    c.SetOrthographicSize(size / c.Aspect());
}

Vec3 GetWorldPositionOnPlane(const Camera& c, Vec2 screenPosition, float distanceFromCamera) {
    const Transform& eye = c.GetTransform();
    const Plane plane{eye.Forward(), eye.Position() + eye.Forward() * distanceFromCamera};
    const Ray ray = c.ScreenPointToRay(screenPosition);
    // When the ray misses the plane, the distance falls back to 0 and the result is the ray's
    // start.
    return ray.PointAt(plane.Intersect(ray).value_or(0.f));
}

}  // namespace CameraExtensions
