/*
 * Declares a component that turns input into short-lived marks. The press and release handlers
 * differ only in the tint that they give to AddMark's result.
 */
#pragma once

#include "controls/gestures/SimpleGameControls.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEvents.h"

/// Something to record: a fading mark for every press, move and release, and an element to drag.
class InputRecorderDemo : public Engine::Component {
public:
    static void Describe(Engine::Fields<InputRecorderDemo>& fields);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void AddPressFeedback(Engine::Vec2 position) { AddMark(position).SetColor(m_PressColor); }
    void AddMoveFeedback(Engine::Vec2 position, Engine::Vec2 delta);
    void AddReleaseFeedback(Engine::Vec2 position) { AddMark(position).SetColor(m_ReleaseColor); }
    // The reference is good for changes made at once; do not store it, as the fade destroys the
    // mark after about a second.
    Engine::SpriteRenderer& AddMark(Engine::Vec2 position);
    Engine::Routine Co_Fade(Engine::Ref<Engine::SpriteRenderer> mark);
    // The pointer's position is used as a world position without conversion, hence the overlay
    // canvas.
    void DragElement(const Engine::PointerData& pointer) { m_DragElement->SetPosition({pointer.position, 0.f}); }
    void EndDrag() { m_DragElement->SetAnchoredPosition(m_DragInitialPosition); }

    // Its copies must have a sprite renderer, which AddMark looks up and uses unchecked.
    Engine::Ref<Engine::SceneObject> m_PressFeedbackTemplate;
    Engine::Color m_PressColor = Engine::Color::Green();
    Engine::Color m_ReleaseColor = Engine::Color::Red();
    Engine::Ref<Engine::RectTransform> m_DragElement;  ///< With an event trigger, on an overlay canvas.

    Kestrune::Controls::SimpleGameControls m_Controls;
    Engine::Vec2 m_DragInitialPosition;
};
