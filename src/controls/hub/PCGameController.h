#pragma once

#include "controls/hub/BaseGameController.h"
#include "engine/core/Math.h"

namespace Kestrune::Controls {

/// The left mouse button as finger 0, which moves in every frame, and the right one as finger 1, which stays where it
/// went down. The hub has no source of this kind, because the mouse reaches it as a touch already.
class PCGameController final : public BaseGameController {
public:
    void ManualUpdate() override;

private:
    Engine::Vec2 m_LastPos;
    Engine::Vec2 m_RightButtonPressedPos;
};

}  // namespace Kestrune::Controls
