#pragma once

#include "engine/scene/Component.h"

namespace Kestrune::JellyPhysics {

/// Presses on the jelly under the pointer while the left button is held.
class JellyToucher final : public Engine::Component {
    void OnUpdate() override;
};

}  // namespace Kestrune::JellyPhysics
