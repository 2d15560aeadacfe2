/*
 * Steers a perspective camera so that the manager's current level fills its view. Late in the
 * frame it derives a rotation from the line between the first and last bricks, and eases towards
 * it. Viewpoint then finds the place that suits this rotation, and the position eases there by the
 * same step.
 */
#include "debug/demos/levelbuilder/LevelView.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrune::LevelBuilder::Demo {

using namespace Engine;

void LevelView::Describe(Fields<LevelView>& fields) {
    fields.Add("m_Manager", &LevelView::m_Manager);
    fields.Add("m_Pitch", &LevelView::m_Pitch);
    fields.Add("m_Yaw", &LevelView::m_Yaw);
    fields.Add("m_Sway", &LevelView::m_Sway);
    fields.Add("m_SwayPeriod", &LevelView::m_SwayPeriod);
    fields.Add("m_GlideTime", &LevelView::m_GlideTime);
}

void LevelView::OnLateUpdate() {
    const Ref<SceneObject> level = m_Manager->CurrentLevel();
    if (!level) return;

    const LevelBrickList& bricks = level->GetComponent<LevelBrickPlacer>()->LevelBricks();
    // Needs at least one brick. With exactly one the course is zero, and atan2 gives an angle of
    // 0.
    const Vec3 course = bricks.back()->GetTransform().Position() - bricks.front()->GetTransform().Position();
    const float sway = m_Sway * std::sin(static_cast<float>(Time::Now()) / m_SwayPeriod * 360.f * DEG_TO_RAD);
    // A course along +z gives 0 degrees, and one along +x gives 90.
    const Quat rotation = FromEuler({m_Pitch, std::atan2(course.x, course.z) * RAD_TO_DEG + m_Yaw + sway, 0.f});

    // The first level is taken at once, with a step of 1. After that the step follows the elapsed
    // time, so the glide does not depend on the frame rate: 0.1 s at the default covers 63%, and
    // so do two frames of 0.05 s.
    const float step = std::exchange(m_HasArrived, true) ? 1.f - std::exp(-Time::DeltaTime() / m_GlideTime) : 1.f;
    Transform& eye = GetTransform();
    eye.SetRotation(glm::normalize(glm::slerp(eye.Rotation(), rotation, step)));
    // Uses the rotation just set, not the target, so that the level stays framed during a turn.
    eye.SetPosition(glm::mix(eye.Position(), Viewpoint(*level, eye.Rotation()), step));
}

Vec3 LevelView::Viewpoint(const SceneObject& level, Quat rotation) const {
    const Camera& camera = *GetComponent<Camera>();
    // Half the view's width and height at a distance of one unit: 60 degrees at an aspect of 2
    // gives about 1.15 and 0.58.
    const Vec2 slope = Vec2(camera.Aspect(), 1.f) * std::tan(camera.FieldOfView() / 2.f * DEG_TO_RAD);

    // Along the camera's axes, push each side of the view outwards until it clears every corner.
    Vec2 low(std::numeric_limits<float>::max());
    // Inverted limits, so that the first corner replaces both.
    Vec2 high = -low;
    for (const Ref<MeshRenderer> renderer : level.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds box = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // Three bits pick the corner: 5 is the maximum of x and z with the minimum of y.
            const glm::bvec3 isMax(corner & 1, corner & 2, corner & 4);
            const Vec3 point = glm::conjugate(rotation) * glm::mix(box.min, box.max, isMax);
            low = glm::min(low, Vec2(point) + slope * point.z);
            high = glm::max(high, Vec2(point) - slope * point.z);
        }
    }
    // The depth at which both sides just touch. With a slope of 1 and corners at x -2 and 2, z 0,
    // it is -2, two units back. The lesser of the two depths is farther back and so satisfies both
    // axes.
    const Vec2 depth = (low - high) / (2.f * slope);
    return rotation * Vec3((low + high) / 2.f, std::min(depth.x, depth.y));
}

}  // namespace Kestrune::LevelBuilder::Demo
