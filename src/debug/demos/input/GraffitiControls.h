/*
 * Drives one spray object from the input callbacks: a press shows and places it, a move places it
 * again and a release hides it.
 */
#pragma once

#include "controls/gestures/Controllable.h"
#include "engine/scene/SceneObject.h"

namespace Kestrune::Graffiti::Demo {

/// Shows the spray under the finger while that is down.
class GraffitiControls : public Controls::Controllable {
public:
    explicit GraffitiControls(Engine::Ref<Engine::SceneObject> spray) : m_Spray(spray) {}

private:
    void OnInputPressed(int, Engine::Vec2 position, float) override;
    void OnInputMoved(int, Engine::Vec2 position, Engine::Vec2, float) override { MoveSpray(position); }
    void OnInputReleased(int, Engine::Vec2, float) override { m_Spray->SetActive(false); }
    void MoveSpray(Engine::Vec2 position);

    // Neither created nor destroyed here, and used unchecked, so it must exist whenever input
    // arrives.
    Engine::Ref<Engine::SceneObject> m_Spray;
};

}  // namespace Kestrune::Graffiti::Demo
