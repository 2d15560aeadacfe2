/*
 * Leaves fading marks where the recogniser reports a press, a move or a release, and lets one UI
 * element be dragged. The three handlers go through AddMark, which copies the template and starts
 * the routine that fades and destroys the copy. The dragged element has a path of its own, through
 * its event trigger.
 */
#include "debug/demos/input/InputRecorderDemo.h"

#include "controls/hub/ControlManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventTrigger.h"

using namespace Engine;
using namespace Kestrune::Controls;

namespace {

constexpr float MOVE_MARK_SCALE = 0.2f;
constexpr float FADE_TIME = 1.f;

}  // namespace

void InputRecorderDemo::Describe(Fields<InputRecorderDemo>& fields) {
    fields.Add("m_PressFeedbackTemplate", &InputRecorderDemo::m_PressFeedbackTemplate);
    fields.Add("m_PressColor", &InputRecorderDemo::m_PressColor);
    fields.Add("m_ReleaseColor", &InputRecorderDemo::m_ReleaseColor);
    fields.Add("m_DragElement", &InputRecorderDemo::m_DragElement);
}

void InputRecorderDemo::OnCreate() {
    m_Controls.StartControls();
    SimpleGameControls::OnPress.Subscribe(this, &InputRecorderDemo::AddPressFeedback);
    SimpleGameControls::OnMove.Subscribe(this, &InputRecorderDemo::AddMoveFeedback);
    SimpleGameControls::OnRelease.Subscribe(this, &InputRecorderDemo::AddReleaseFeedback);

    EventTrigger& trigger = *m_DragElement->GetComponent<EventTrigger>();
    trigger.On(PointerEventType::Drag).Subscribe(this, &InputRecorderDemo::DragElement);
    trigger.On(PointerEventType::EndDrag).Subscribe(this, &InputRecorderDemo::EndDrag);
    // Taken before any drag, as EndDrag puts the element back here.
    m_DragInitialPosition = m_DragElement->AnchoredPosition();
}

void InputRecorderDemo::OnUpdate() {
    ControlManager::Instance().ManualUpdate();
}

void InputRecorderDemo::AddMoveFeedback(Vec2 position, Vec2) {
    Transform& mark = AddMark(position).GetTransform();
    // Multiplies the mark's own scale: one of scale 2 shrinks to 0.4. The template's colour is
    // kept.
    mark.SetLocalScale(mark.LocalScale() * MOVE_MARK_SCALE);
}

SpriteRenderer& InputRecorderDemo::AddMark(Vec2 position) {
    const Vec2 world = Camera::Main()->ScreenToWorldPoint({position, 0.f});
    const Ref<SpriteRenderer> mark =
        Instantiate(m_PressFeedbackTemplate, {world, 0.f}, {})->GetComponent<SpriteRenderer>();
    // Callers may tint the mark after this, since the fade reads the colour anew each frame and
    // replaces just its alpha.
    StartRoutine(Co_Fade(mark));
    return *mark;
}

Routine InputRecorderDemo::Co_Fade(Ref<SpriteRenderer> mark) {
    // The alpha is the share of time left: 0.75 after a quarter of a second. The loop ends once
    // the clock drops below zero.
    for (float clock = FADE_TIME; clock >= 0.f; clock -= Time::DeltaTime()) {
        mark->SetColor(mark->GetColor().WithAlpha(clock / FADE_TIME));
        co_await NextFrame();
    }
    Destroy(mark->Object());
}
