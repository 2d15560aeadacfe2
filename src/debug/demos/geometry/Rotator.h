#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Kestrune::JellyPhysics::Demo {

/// Spins its object about the world's up axis.
class Rotator final : public Engine::Component {
    static constexpr float DEGREES_PER_SECOND = 50.f;

    void OnUpdate() override {
        const Engine::Quat turn = Engine::AngleAxis(DEGREES_PER_SECOND * Engine::Time::DeltaTime(), {0.f, 1.f, 0.f});
        GetTransform().SetRotation(glm::normalize(turn * GetTransform().Rotation()));
    }
};

}  // namespace Kestrune::JellyPhysics::Demo
