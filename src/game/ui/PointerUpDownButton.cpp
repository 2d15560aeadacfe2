/*
 * Turns the pointer events relayed by the base class into the button's own events and a sinking
 * movement. Sink moves the target by the same amount in both directions and counts the open
 * presses, which lets a release or OnDisable bring it back to rest.
 */
#include "game/ui/PointerUpDownButton.h"

#include "engine/scene/RectTransform.h"
#include "presentation/feedback/SoundEngine.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;

void PointerUpDownButton::Describe(Fields<PointerUpDownButton>& fields) {
    fields.Add("m_TransformToMove", &PointerUpDownButton::m_TransformToMove);
    fields.Add("m_Translation", &PointerUpDownButton::m_Translation);
    fields.Add("m_Scale", &PointerUpDownButton::m_Scale);
    fields.Add("m_PointerDownSound", &PointerUpDownButton::m_PointerDownSound);
    fields.Add("m_Interactable", &PointerUpDownButton::m_Interactable);
}

void PointerUpDownButton::Pressed() {
    if (!m_Interactable) return;
    Sink(1);
    Wendle::Sound::SoundEngine::PlayEvent(m_PointerDownSound);
    OnPointerDown.Raise();
}

void PointerUpDownButton::Released() {
    if (!m_Interactable) return;
    // A press that came while the button was not interactable was never counted, so its release
    // must not lift the target above its rest position.
    if (m_Presses > 0) Sink(-1);
    OnPointerUp.Raise();
}

void PointerUpDownButton::Clicked() {
    if (m_Interactable) OnPointerClick.Raise();
}

// A button that is switched off under a finger never hears of the release.
void PointerUpDownButton::OnDisable() {
    Sink(-m_Presses);
}

// With a translation of 10, Sink(1) lowers the target by 10 and Sink(-1) raises it by 10; two
// fingers lower it by 20, and Sink(-2) undoes both. A negative step counts as zero. The count is
// kept even when there is no transform to move.
void PointerUpDownButton::Sink(int presses) {
    m_Presses += presses;
    if (!m_TransformToMove) return;
    const auto depth = [&](float step) { return std::max(step, 0.f) * static_cast<float>(presses); };
    m_TransformToMove->SetAnchoredPosition(m_TransformToMove->AnchoredPosition() - Vec2(0.f, depth(m_Translation)));
    m_TransformToMove->SetLocalScale(m_TransformToMove->LocalScale() - depth(m_Scale));
}

}  // namespace tarnwick::ZUB::UI
