/*
 * Lowers a button's body, and the elements that ride on it, by a fixed offset while the button is
 * held, and hides the shadow meanwhile. OnCreate hooks the press events, OnStart records the
 * resting positions, and SetPressed places everything from those records, so it does nothing until
 * OnStart has run.
 */
#include "widgets/ui/PerspectiveButton.h"

#include <cmath>

#include "widgets/ui/ButtonEventTrigger.h"

namespace Kestrune::Widgets {

using namespace Engine;

void PerspectiveButton::Describe(Fields<PerspectiveButton>& fields) {
    fields.Add("m_Body", &PerspectiveButton::m_Body);
    fields.Add("m_Background", &PerspectiveButton::m_Background);
    fields.Add("m_Shadow", &PerspectiveButton::m_Shadow);
    fields.Add("m_ShadowFill", &PerspectiveButton::m_ShadowFill);
    fields.Add("m_Outline", &PerspectiveButton::m_Outline);
    fields.Add("m_Height", &PerspectiveButton::m_Height);
    fields.Add("m_Elements", &PerspectiveButton::m_Elements);
}

void PerspectiveButton::OnCreate() {
    if (!m_Body || !m_Background || !m_Shadow) {
        SetEnabled(false);
        return Destroy(this);
    }
    Ref<ButtonEventTrigger> trigger = GetComponent<ButtonEventTrigger>();
    if (!trigger) trigger = Object().AddComponent<ButtonEventTrigger>();
    trigger->Down.Subscribe(this, [this] { SetPressed(true); });
    trigger->Released.Subscribe(this, [this] { SetPressed(false); });
    if (m_Height == 0.f) m_Height = m_Shadow->EffectDistance().y;
}

void PerspectiveButton::OnStart() {
    if (m_ShadowFill) {
        m_ShadowFill->SetColor(m_Shadow->EffectColor());
        m_ShadowFill->GetRectTransform().SetSize(Axis::Vertical, std::abs(m_Height));
        // The size needs the height without its sign, the offset needs it with its sign: a height
        // of -8 gives a fill 8 tall, placed at -4.
        m_ShadowFill->GetTransform().SetLocalPosition({0.f, m_Height / 2.f, 0.f});
    }
    m_BodyStartPos = m_Body->LocalPosition();
    for (const Ref<RectTransform> element : m_Elements) m_ElementsStartPos.emplace_back(element->LocalPosition());
    m_Ready = true;
}

void PerspectiveButton::SetPressed(bool pressed) {
    // The exchange comes last, so a call turned away by an earlier test leaves m_Pressed
    // untouched. A repeated state stops here too.
    if (!m_Ready || !m_Body || !m_Shadow || std::exchange(m_Pressed, pressed) == pressed) return;
    const Vec2 offset(0.f, pressed ? m_Height : 0.f);
    m_Shadow->SetEnabled(!pressed);
    m_Body->SetLocalPosition({m_BodyStartPos + offset, 0.f});
    // This change is relative, so it relies on presses and releases alternating.
    if (m_Outline) m_Outline->SetSizeDelta(m_Outline->SizeDelta() + Vec2(0.f, pressed ? m_Height : -m_Height));
    if (m_ShadowFill) m_ShadowFill->SetEnabled(!pressed);
    for (std::size_t i = 0; i < m_Elements.size(); ++i) {
        if (m_Elements[i]) m_Elements[i]->SetLocalPosition({m_ElementsStartPos[i] + offset, 0.f});
    }
}

}  // namespace Kestrune::Widgets
