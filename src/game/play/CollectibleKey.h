#pragma once

#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/Component.h"

namespace tarnwick::ZUB {

/// A key in the well, beside a trigger. The first dropped piece to touch it wins it for the player.
class CollectibleKey final : public Engine::Component, public Engine::IContactListener2D {
public:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    bool m_Collected = false;
};

}  // namespace tarnwick::ZUB
