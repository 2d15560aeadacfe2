/*
 * Turns horizontal drags into a clamped target for the local x, which `ManualUpdate` writes to the
 * transform. Both ignore their calls until `StartMove`. The animations change the same target and
 * limits through tweens, whose ids contain the object's instance id, so that stopping them leaves
 * the tweens of other objects alone.
 */
#include "widgets/scene/MoveLateral.h"

#include "engine/tween/TransformTweens.h"
#include "foundation/core/Debug.h"
#include "foundation/core/TransformExtensions.h"

namespace Kestrune::Widgets {

using namespace Engine;

void MoveLateral::Describe(Fields<MoveLateral>& fields) {
    fields.Add("m_Multiplier", &MoveLateral::m_Multiplier);
    fields.Add("m_ClampValue", &MoveLateral::m_ClampValue);
    fields.Add("m_Camera", &MoveLateral::m_Camera);
}

void MoveLateral::StartMove() {
    // A start in the middle of a clamp animation would store the halfway limits as the default.
    m_DefaultClampValue = m_ClampValue;
    m_TargetPosition = GetTransform().LocalPosition().x;
    m_CanMove = true;
}

void MoveLateral::UpdateTargetPosition(Vec2 delta) {
    if (!m_Camera) return Debug::LogError("You need a referenced <b>Camera</b> to update the target position!", this);
    // The sum itself is clamped, so no overshoot builds up: with a limit of 3, 2.5 plus 1 becomes
    // 3, and a drag back by 1 gives 2 at once.
    if (m_CanMove) m_TargetPosition = ClampPosition(m_TargetPosition + delta.x * UnitsPerPixel() * m_Multiplier);
}

float MoveLateral::UnitsPerPixel() const {
    const Transform& own = GetTransform();
    const Vec3 base = own.Position() - Vec3(own.LocalPosition().x, 0.f, 0.f);
    const Vec3 left = base + own.Right() * m_ClampValue.x;
    const Vec3 right = base + own.Right() * m_ClampValue.y;
    const float pixels = m_Camera->WorldToScreenPoint(right).x - m_Camera->WorldToScreenPoint(left).x;
    // Limits of -3 and 3 that lie 600 pixels apart give 0.01 units a pixel. Limits that meet on
    // the screen give 0, which avoids the division.
    return pixels == 0.f ? 0.f : glm::distance(left, right) / pixels;
}

void MoveLateral::ManualUpdate() {
    if (m_CanMove)
        TransformExtensions::SetPositionX(GetTransform(), m_TargetPosition, TransformExtensions::Space::Self);
}

void MoveLateral::StartLateralPositionAnimation(float position, float duration) {
    StopLateralPositionAnimation();
    const std::string id = TweenId(TWEEN_LATERAL_POSITION_ID);
    TweenMoveX(GetTransform(), position, duration).SetId(id);
    // The target has to move along, or `ManualUpdate` would write the old one back during the
    // tween.
    TweenFromTo(this, m_TargetPosition, position, duration, [this](float x) { m_TargetPosition = x; }).SetId(id);
}

void MoveLateral::StopLateralPositionAnimation() {
    KillTweensById(TweenId(TWEEN_LATERAL_POSITION_ID));
}

void MoveLateral::StartClampAnimation(Vec2 newClamp, float duration) {
    StopClampAnimation();
    // Narrower limits do not move the target by themselves; the next drag clamps it.
    TweenFromTo(this, m_ClampValue, newClamp, duration, [this](Vec2 clamp) {
        m_ClampValue = clamp;
    }).SetId(TweenId(TWEEN_CLAMP_ID));
}

void MoveLateral::StopClampAnimation() {
    KillTweensById(TweenId(TWEEN_CLAMP_ID));
}

}  // namespace Kestrune::Widgets
