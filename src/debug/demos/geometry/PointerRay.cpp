/*
 * Turns a screen pixel into a point on the 3D physics, by casting the main camera's ray through it
 * and drawing the outcome.
 */
#include "debug/demos/geometry/PointerRay.h"

#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "foundation/core/DebugDraw.h"

namespace Kestrune::Demos {

using namespace Engine;

namespace {

constexpr float REACH = 20.f;
constexpr float LINE_SECONDS = 0.5f;

}  // namespace

std::optional<Vec3> GetPosition(Vec2 pixel) {
    const Ray ray = Camera::Main()->ScreenPointToRay(pixel);
    const auto hit = Physics3D::Raycast(ray, REACH);
    // A miss has no end point of its own, so its line stops 20 units along the ray.
    Debug::DrawLine(ray.origin, hit ? hit->point : ray.PointAt(REACH), hit ? Color::Green() : Color::Red(),
                    LINE_SECONDS);
    return hit ? std::optional(hit->point) : std::nullopt;
}

}  // namespace Kestrune::Demos
