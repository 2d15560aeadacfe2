#pragma once

#include <memory>

#include "controls/joysticks/JoystickArea.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Kestrune::Controls {

/// An arrow that stretches from the press to the finger, and gives a direction of length 1. The arrow points up, has
/// its pivot at its tail, and is drawn with a material like "controls/stretch".
class StretchableJoystick : public JoystickArea {
public:
    Engine::Vec2 NormalizedDirection() const override { return m_IsDragging ? m_Direction : Engine::Vec2(); }

    /// Of the arrow: its thickness and its length.
    float Width() const { return m_Joystick->SizeDelta().x; }
    float Height() const { return m_Joystick->SizeDelta().y; }
    void SetHeight(float height) { m_Joystick->SetSizeDelta({Width(), height}); }

    /// The arrow shrinks and then disappears.
    void Release() { m_IsDragging = false; }
    void ForceHide();

    void OnPointerDown(const Engine::PointerData& pointer) override;
    void OnDrag(const Engine::PointerData& pointer) override;
    void OnPointerUp(const Engine::PointerData&) override { Release(); }

private:
    void OnCreate() override;
    void OnDisable() override { ForceHide(); }
    void OnUpdate() override;
    /// Both take a position in the arrow's parent, as `ToAnchored` gives it.
    void AnchorOnScreen(Engine::Vec2 position);
    void StretchTo(Engine::Vec2 position);

    Engine::Ref<Engine::Image> m_Image;
    std::unique_ptr<Engine::Material> m_Material;  ///< A copy, so that two joysticks can differ in length.
    Engine::Vec2 m_Direction;
    float m_UnstretchedRatio = 0.f;
};

}  // namespace Kestrune::Controls
