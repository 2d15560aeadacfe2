#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Methods.h"
#include "engine/ui/Selectable.h"

namespace Engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A number chosen by dragging. It moves the anchors of "fill" and "handle" within their parents.
/// Also stored: "value", "min", "max", "wholeNumbers", "direction", "onValueChanged".
class Slider : public Selectable, public DragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    Event<float> OnValueChanged;

    float Value() const { return m_Value; }
    /// Clamped to the range, and rounded for whole numbers. Only a change is reported.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const { return InverseLerp(m_Min, m_Max, m_Value); }
    void SetNormalizedValue(float value) { SetValue(Lerp(m_Min, m_Max, value)); }

    float MinValue() const { return m_Min; }
    float MaxValue() const { return m_Max; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    void OnPointerDown(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    bool UsesDragThreshold() const override { return false; }

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void ShowValue();
    int AxisIndex() const;
    bool IsReversed() const;

    float m_Value = 0.f;
    float m_Min = 0.f;
    float m_Max = 1.f;
    bool m_WholeNumbers = false;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    Ref<RectTransform> m_Fill;
    Ref<RectTransform> m_Handle;
    std::vector<BoundCall> m_OnValueChanged;

    Vec2 m_GrabOffset;  ///< Pixels from the handle's pivot to where it was pressed.
};

}  // namespace Engine
