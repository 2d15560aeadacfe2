/*
 * Scrolls content by changing its anchored position, from three sources: a drag, the wheel, and
 * coasting after release. `ContentBounds` measures the content in the viewport's space, and
 * `Correction` derives from it how far a move would overshoot an end; drag, wheel and coasting all
 * pass through that. One pointer at a time owns the drag, and while it does, the wheel and
 * coasting are off. `OnLateUpdate` then compares the position with that of the frame before, to
 * measure the velocity and to report changes.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/BoundCalls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectUtility.h"

namespace Engine {

namespace {

/// In units a second.
constexpr float RESTING_SPEED = 1.f;
/// Smaller distances, in units, are rounding.
constexpr float SLACK = 0.01f;
/// How quickly, per second, the velocity follows the finger.
constexpr float VELOCITY_RESPONSE = 20.f;

/// How far content goes past its end when it is pulled `pull` past it: ever less, and never a whole view.
float Stretch(float pull, float viewSize) {
    // With a view of 400, a pull of 400 shows as 400 * (1 - 400 / 620), about 142. The test for 0
    // also avoids 0 / 0 in a view without size.
    return pull == 0.f ? 0.f : Sign(pull) * viewSize * (1.f - viewSize / (std::abs(pull) * 0.55f + viewSize));
}

}  // namespace

void ScrollRect::Describe(Fields<ScrollRect>& fields) {
    fields.Add("content", &ScrollRect::m_Content);
    fields.Add("viewport", &ScrollRect::m_Viewport);
    fields.Add("indicator", &ScrollRect::m_Indicator);
    fields.Add("horizontal", &ScrollRect::m_Horizontal);
    fields.Add("vertical", &ScrollRect::m_Vertical);
    fields.Add("movement", &ScrollRect::m_Movement);
    fields.Add("elasticity", &ScrollRect::m_Elasticity);
    fields.Add("inertia", &ScrollRect::m_Inertia);
    fields.Add("decelerationRate", &ScrollRect::m_DecelerationRate);
    fields.Add("scrollSensitivity", &ScrollRect::m_ScrollSensitivity);
    fields.Add("onValueChanged", &ScrollRect::m_OnValueChanged);
}

Rect ScrollRect::ContentBounds() const {
    // Local placements only: the world's would be useless while an ancestor is scaled to nothing.
    const RectTransform& viewport = Viewport();
    Vec2 min = m_Content->GetRect().Min();
    Vec2 max = m_Content->GetRect().Max();
    // Climbs from the content to the viewport, turning the corners into each parent's space by
    // scale and position. Rotation is not taken into account.
    for (const Transform* at = m_Content.Get(); at && at != &viewport; at = at->Parent().Get()) {
        min = Vec2(at->LocalPosition()) + min * Vec2(at->LocalScale());
        max = Vec2(at->LocalPosition()) + max * Vec2(at->LocalScale());
    }
    // Content of height 300 in a view of 400 lacks 100. With a pivot of 1 all of it is added
    // below, so short content rests at the top; with a pivot of 0 it rests at the bottom.
    const Vec2 lacking = glm::max(viewport.GetRect().Size() - (max - min), Vec2());
    return Rect::FromMinMax(min - lacking * m_Content->Pivot(), max + lacking * (1.f - m_Content->Pivot()));
}

// The bounds are at least as large as the view, so at most one of the two terms is nonzero on an
// axis. With a view of 0 to 400 and content of 0 to 1000, a move of 30 gives -30 + 0.
Vec2 ScrollRect::Correction(Vec2 move) const {
    if (m_Movement == ScrollMovement::Unrestricted) return {};
    const Rect content = ContentBounds();
    const Rect& view = Viewport().GetRect();
    Vec2 correction =
        glm::min(view.Min() - content.Min() - move, Vec2()) + glm::max(view.Max() - content.Max() - move, Vec2());
    if (!m_Horizontal || std::abs(correction.x) < SLACK) correction.x = 0.f;
    if (!m_Vertical || std::abs(correction.y) < SLACK) correction.y = 0.f;
    return correction;
}

void ScrollRect::MoveContentTo(Vec2 position) {
    const Vec2 present = m_Content->AnchoredPosition();
    m_Content->SetAnchoredPosition({m_Horizontal ? position.x : present.x, m_Vertical ? position.y : present.y});
}

Vec2 ScrollRect::NormalizedPosition() const {
    if (!m_Content) return {};
    const Rect content = ContentBounds();
    const Rect& view = Viewport().GetRect();
    const Vec2 hidden = content.Size() - view.Size();
    const Vec2 before = view.Min() - content.Min();
    // Content from -150 to 850 in a view of 0 to 400 hides 600, of which 150 lie before the view:
    // 0.25. Content that fits would divide by about zero.
    return {hidden.x > SLACK ? before.x / hidden.x : 0.f, hidden.y > SLACK ? before.y / hidden.y : 0.f};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

void ScrollRect::SetNormalized(int axis, float position) {
    if (!m_Content) return;
    // Pending layout could still change the content's size, on which the target depends.
    Layout::Update();
    const Rect content = ContentBounds();
    const Rect& view = Viewport().GetRect();
    Vec2 place = m_Content->AnchoredPosition();
    // Works on an axis that is closed to dragging as well, since it bypasses `MoveContentTo`.
    place[axis] += (view.Min() - position * (content.Size() - view.Size()) - content.Min())[axis];
    m_Content->SetAnchoredPosition(place);
    m_Velocity[axis] = 0.f;
}

void ScrollRect::OnInitializePotentialDrag(const PointerData&) {
    // A press halts coasting content, but a second finger must not disturb a drag that is under
    // way.
    if (!m_DragPointer) StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerData& pointer) {
    if (!m_Content) return;
    // A later pointer takes the drag over; the earlier one's drag and end events no longer match
    // and are ignored.
    m_DragPointer = pointer.pointerId;
    // Starts from where the pointer was a frame ago, so that the movement which began the drag is
    // not lost.
    m_DragStartPointer = RectUtility::ScreenToLocal(Viewport(), pointer.position - pointer.delta);
    m_DragStartContent = m_Content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerData& pointer) {
    if (m_DragPointer != pointer.pointerId || !m_Content) return;
    // Reckoned from the start of the drag, not from the last frame, so that stretching is not
    // applied to an already stretched position.
    const Vec2 pulled =
        m_DragStartContent + RectUtility::ScreenToLocal(Viewport(), pointer.position) - m_DragStartPointer;
    const Vec2 correction = Correction(pulled - m_Content->AnchoredPosition());
    Vec2 position = pulled + correction;
    if (m_Movement == ScrollMovement::Elastic) {
        const Vec2 view = Viewport().GetRect().Size();
        // The correction has put the content at its end; this lets it out again by the damped
        // amount. Pulled 100 past the end of a 400 view, it shows about 48 past.
        position -= Vec2(Stretch(correction.x, view.x), Stretch(correction.y, view.y));
    }
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(const PointerData& pointer) {
    // The velocity stays, and `Coast` carries it on.
    if (m_DragPointer == pointer.pointerId) m_DragPointer.reset();
}

void ScrollRect::OnScroll(const PointerData& pointer) {
    if (!m_Content || m_DragPointer) return;
    Vec2 move = -pointer.scrollDelta * m_ScrollSensitivity;
    // Lets an ordinary wheel scroll a list that is only horizontal: one notch up moves the content
    // right, towards its left end.
    if (!m_Vertical && move.x == 0.f) move.x = -move.y;
    StopMovement();
    MoveContentTo(m_Content->AnchoredPosition() + move + Correction(move));
}

void ScrollRect::OnDisable() {
    m_DragPointer.reset();
    StopMovement();
}

void ScrollRect::OnLateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    // A frame without time would divide by zero below.
    if (!m_Content || seconds <= 0.f) return;
    // Comes before the measurement, so that coasting also counts as movement and is reported.
    if (!m_DragPointer) Coast(seconds);

    const Vec2 position = m_Content->AnchoredPosition();
    const Vec2 moved = position - std::exchange(m_LastContentPosition, position);
    // Smoothed alike at any frame rate; at 60 frames a second it closes about 28% of the gap each
    // time. Holding still before the release lets the velocity die away, so the content is not
    // flung.
    if (m_DragPointer) m_Velocity = Lerp(m_Velocity, moved / seconds, 1.f - std::exp(-VELOCITY_RESPONSE * seconds));
    // Comes before the early return, since the content can change its size without moving.
    if (m_Indicator) ShowIndicator();
    if (moved == Vec2()) return;
    CallAll(m_OnValueChanged, this);
    OnValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::Coast(float seconds) {
    const Vec2 correction = Correction({});
    if (correction == Vec2() && m_Velocity == Vec2()) return;

    const Vec2 start = m_Content->AnchoredPosition();
    Vec2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = m_Velocity[axis];
        if (m_Movement == ScrollMovement::Elastic && correction[axis] != 0.f) {
            // Past an end, the spring replaces free coasting and updates the speed too.
            position[axis] = SmoothDamp(start[axis], start[axis] + correction[axis], speed, m_Elasticity, seconds);
        } else {
            // A rate of 0.135 leaves 13.5% of the speed after one second and about 37% after half
            // a second, however the time is cut into frames.
            speed *= m_Inertia ? std::pow(m_DecelerationRate, seconds) : 0.f;
            position[axis] += speed * seconds;
        }
        if (std::abs(speed) < RESTING_SPEED) speed = 0.f;
    }
    if (m_Movement == ScrollMovement::Clamped) {
        const Vec2 back = Correction(position - start);
        position += back;
        // Keeps the speed on an axis that needed no correction and clears it on one that hit its
        // end.
        m_Velocity *= Vec2(glm::equal(back, Vec2()));
    }
    MoveContentTo(position);
}

void ScrollRect::ShowIndicator() {
    // When both directions scroll, the indicator shows the vertical one.
    const int axis = m_Vertical ? 1 : 0;
    const Rect content = ContentBounds();
    const Rect& view = Viewport().GetRect();
    m_Indicator->Object().SetActive(content.Size()[axis] > view.Size()[axis] + SLACK);
    Vec2 min = m_Indicator->AnchorMin();
    Vec2 max = m_Indicator->AnchorMax();
    // Content from -150 to 850 in a view of 0 to 400 gives anchors of 0.15 and 0.55.
    min[axis] = InverseLerp(content.Min()[axis], content.Max()[axis], view.Min()[axis]);
    max[axis] = InverseLerp(content.Min()[axis], content.Max()[axis], view.Max()[axis]);
    m_Indicator->SetAnchorMin(min);
    m_Indicator->SetAnchorMax(max);
}

}  // namespace Engine
