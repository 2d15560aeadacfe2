/*
 * Keeps the list of enabled cameras and converts points between the world, the viewport (0 to 1)
 * and the screen's pixels. The conversions rest on ViewMatrix, ProjectionMatrix and PixelViewport,
 * which are worked out anew at each call. The third coordinate of a converted point is its
 * distance along the view axis, which the way back needs.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Errors.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

std::vector<Camera*> s_Cameras;

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("orthographic", &Camera::m_Orthographic);
    fields.Add("orthographicSize", &Camera::m_OrthographicSize);
    fields.Add("fieldOfView", &Camera::m_FieldOfView);
    fields.Add("near", &Camera::m_Near);
    fields.Add("far", &Camera::m_Far);
    fields.Add("viewport", &Camera::m_Viewport);
    fields.Add("cullingMask", &Camera::m_CullingMask);
    fields.Add("depth", &Camera::m_Depth);
    fields.Add("clear", &Camera::m_Clears);
    fields.Add("background", &Camera::m_Background);
    fields.Add("target", &Camera::m_Target);
    fields.Add("main", &Camera::m_Main);
}

Ref<Camera> Camera::Main() {
    // Cameras are listed in the order they were enabled, so among several that qualify the
    // earliest wins.
    const auto main =
        std::ranges::find_if(s_Cameras, [](Camera* camera) { return camera->m_Main && !camera->m_Target; });
    return main == s_Cameras.end() ? nullptr : *main;
}

std::span<Camera* const> Camera::All() {
    // This views the live list, so enabling or disabling a camera while walking it can invalidate
    // the span.
    return s_Cameras;
}

void Camera::OnEnable() {
    s_Cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(s_Cameras, this);
}

PixelRect Camera::PixelViewport() const {
    const Vec2i target = m_Target ? m_Target->Size() : Screen::Size();
    const auto toPixels = [&](Vec2 fraction) {
        return Vec2i(RoundToInt(Clamp01(fraction.x) * target.x), RoundToInt(Clamp01(fraction.y) * target.y));
    };
    // Edges are rounded rather than sizes, so that viewports sharing an edge leave no gap: split
    // at a third, 100 pixels become 33 and 67. At least one pixel remains, so Aspect does not
    // divide by zero.
    const Vec2i min = toPixels(m_Viewport.Min());
    const Vec2i size = glm::max(toPixels(m_Viewport.Max()) - min, 1);
    return {min.x, min.y, size.x, size.y};
}

float Camera::Aspect() const {
    const Vec2 size = PixelViewport().Size();
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the camera's placement: the position is subtracted first, then the conjugate
    // undoes the rotation. The transform's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())), -GetTransform().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (m_Projection) return *m_Projection;
    if (!m_Orthographic) return glm::perspectiveLH_NO(m_FieldOfView * DEG_TO_RAD, Aspect(), m_Near, m_Far);
    // The size is half the height: 5 with an aspect of 1.5 shows 15 by 10 units.
    const Vec2 half = Vec2(Aspect(), 1.f) * m_OrthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 seen = ViewMatrix() * Vec4(world, 1.f);
    const Vec4 clip = ProjectionMatrix() * seen;
    return {(clip.w == 0.f ? Vec2() : Vec2(clip) / clip.w) / 2.f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // Solving for x and y at the given distance is exact where inverting the whole matrix loses digits to the far
    // plane.
    const Mat4 projection = ProjectionMatrix();
    const Vec4 onAxis = projection * Vec4(0.f, 0.f, point.z, 1.f);
    const Vec2 clip = (Vec2(point) * 2.f - 1.f) * onAxis.w;
    // At a fixed distance the clip position is the matrix's upper 2x2 part times x and y, plus
    // onAxis. Subtracting onAxis and inverting that small part gives x and y back.
    const Vec3 seen(glm::inverse(glm::mat2(projection)) * (clip - Vec2(onAxis)), point.z);
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const PixelRect viewport = PixelViewport();
    const Vec3 point = WorldToViewportPoint(world);
    return {Vec2(viewport.Min()) + Vec2(point) * Vec2(viewport.Size()), point.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const PixelRect viewport = PixelViewport();
    return ViewportToWorldPoint({(Vec2(screen) - Vec2(viewport.Min())) / Vec2(viewport.Size()), screen.z});
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, m_Near});
    // Aiming from the near point at the far one serves both projections: the rays run parallel in
    // an orthographic view and fan out in perspective.
    return {origin, Normalized(ScreenToWorldPoint({screen, m_Far}) - origin)};
}

}  // namespace Engine
