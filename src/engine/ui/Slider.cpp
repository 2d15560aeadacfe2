/*
 * Turns pointer positions into a number, and the number into anchors. A press records where the
 * handle was grabbed, a drag maps the pointer onto the track, and the public setters lead to the
 * same Set(), which stores the value and shows it before it notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/BoundCalls.h"
#include "engine/ui/RectUtility.h"

namespace Engine {

namespace {

// Sorts the two ends, since a reversed slider passes 1 as `from` and something smaller as `to`.
// The other axis keeps its anchors.
void SetAnchorSpan(RectTransform& rect, int axis, float from, float to) {
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    min[axis] = std::min(from, to);
    max[axis] = std::max(from, to);
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
}

}  // namespace

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("value", &Slider::m_Value);
    fields.Add("min", &Slider::m_Min);
    fields.Add("max", &Slider::m_Max);
    fields.Add("wholeNumbers", &Slider::m_WholeNumbers);
    fields.Add("direction", &Slider::m_Direction);
    fields.Add("fill", &Slider::m_Fill);
    fields.Add("handle", &Slider::m_Handle);
    fields.Add("onValueChanged", &Slider::m_OnValueChanged);
}

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = max;
    SetValue(m_Value);
}

void Slider::SetWholeNumbers(bool whole) {
    m_WholeNumbers = whole;
    SetValue(m_Value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The stored value may be out of range or fractional; this corrects and shows it without
    // telling listeners.
    SetValueWithoutNotify(m_Value);
}

void Slider::Set(float value, bool notify) {
    // Rounding comes before clamping, so it cannot push the value out of the range. In the default
    // rounding mode, halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    value = Clamp(m_WholeNumbers ? std::nearbyint(value) : value, m_Min, m_Max);
    const bool changed = std::exchange(m_Value, value) != value;
    // Needed even for an unchanged value: if the range grows from 0..1 to 0..2, a value of 1 moves
    // from the end to the middle.
    ShowValue();
    if (!changed || !notify) return;
    CallAll(m_OnValueChanged, this, value);
    OnValueChanged.Raise(value);
}

int Slider::AxisIndex() const {
    return m_Direction == SliderDirection::LeftToRight || m_Direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::IsReversed() const {
    return m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
}

void Slider::ShowValue() {
    const float start = IsReversed() ? 1.f : 0.f;
    // Right to left at 0.25: start is 1 and `at` is 0.75, so the fill spans 0.75 to 1.
    const float at = Lerp(start, 1.f - start, NormalizedValue());
    if (m_Fill) SetAnchorSpan(*m_Fill, AxisIndex(), start, at);
    if (m_Handle) SetAnchorSpan(*m_Handle, AxisIndex(), at, at);
}

void Slider::OnPointerDown(const PointerData& pointer) {
    Selectable::OnPointerDown(pointer);
    const bool onHandle = m_Handle && RectUtility::ContainsScreenPoint(*m_Handle, pointer.position);
    // Keeps a handle that is grabbed off its pivot from jumping. It must be set before OnDrag(),
    // which subtracts it.
    m_GrabOffset = onHandle ? pointer.position - RectUtility::LocalToScreen(*m_Handle, {}) : Vec2();
    if (!onHandle) OnDrag(pointer);
}

void Slider::OnDrag(const PointerData& pointer) {
    if (!IsUsable()) return;
    const Ref<RectTransform> moving = m_Handle ? m_Handle : m_Fill;
    const RectTransform& track = moving ? moving->Parent()->GetRectTransform() : GetRectTransform();
    const Vec2 local = RectUtility::ScreenToLocal(track, pointer.position - m_GrabOffset);
    const int axis = AxisIndex();
    const float at = InverseLerp(track.GetRect().Min()[axis], track.GetRect().Max()[axis], local[axis]);
    SetNormalizedValue(IsReversed() ? 1.f - at : at);
}

}  // namespace Engine
