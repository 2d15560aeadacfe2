#pragma once

#include "engine/core/Event.h"
#include "game/data/ZUBSoundEvents.h"
#include "game/ui/PointerRelay.h"

namespace tarnwick::ZUB::UI {

/// The game's press button: it sinks and sounds when pressed, and reports the press, the release and the click.
class PointerUpDownButton : public PointerRelay {
public:
    static void Describe(Engine::Fields<PointerUpDownButton>& fields);

    Engine::Event<> OnPointerDown;
    Engine::Event<> OnPointerUp;
    Engine::Event<> OnPointerClick;

    /// While false, the button ignores every pointer event.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

private:
    void Pressed() override;
    void Released() override;
    void Clicked() override;
    void OnDisable() override;
    void Sink(int presses);

    Engine::Ref<Engine::RectTransform> m_TransformToMove;
    float m_Translation = 10.f;  ///< How far it moves down while pressed, in UI units.
    float m_Scale = 0.f;         ///< How much it shrinks while pressed.
    Audio::ZUBSoundEvents m_PointerDownSound = Audio::ZUBSoundEvents::ButtonBubble;
    bool m_Interactable = true;
    int m_Presses = 0;
};

}  // namespace tarnwick::ZUB::UI
