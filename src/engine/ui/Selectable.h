#pragma once

#include "engine/core/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Graphic;

/// Base of the controls: whether one can be used, and how it shows being hovered, pressed or disabled.
///
/// Stored: "interactable"; "targetGraphic" (by default the object's own), which is multiplied by "normalColor",
/// "hoverColor" or "pressedColor"; "disabledColor", which multiplies all of the control's graphics; and "pressTarget",
/// a rectangle that moves by "pressOffset" while pressed.
/// A derived class that overrides a callback calls the base's.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    static void Describe(Fields<Selectable>& fields);

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Enabled, interactable, and under no canvas group that forbids it.
    bool IsUsable() const;
    bool IsPressed() const { return m_Presses > 0; }

    Ref<Graphic> TargetGraphic() const;
    /// Shows the present state. Canvas groups call it.
    void RefreshLook();

    void OnPointerEnter(const PointerData& pointer) override;
    void OnPointerExit(const PointerData& pointer) override;
    void OnPointerDown(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_Interactable = true;
    Ref<Graphic> m_TargetGraphic;
    Color m_NormalColor = Color::White();
    Color m_HoverColor = Color::White();
    Color m_PressedColor{0.88f, 0.88f, 0.88f};
    Color m_DisabledColor = Color::White().WithAlpha(0.45f);
    Ref<RectTransform> m_PressTarget;
    Vec2 m_PressOffset;

    int m_Hovers = 0;
    int m_Presses = 0;
    bool m_LooksDisabled = false;
    bool m_TargetIsMoved = false;
};

}  // namespace Engine
