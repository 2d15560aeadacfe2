#pragma once

#include <span>
#include <vector>

#include "engine/physics/ContactRelay.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactListener2D.h"

namespace Engine {

/// Collects the solver's contacts after a step and passes them on to the listeners. For the runtime's own use.
class ContactDispatcher {
public:
    ContactDispatcher();

    /// Picks out the colliders that have a listener. No others cost anything.
    void FindListening(std::span<Collider2D* const> colliders);
    void BeginStep() { m_Relay.BeginStep(); }
    /// Adds what touches now to the contacts of this step.
    void Collect();
    void Dispatch() const { m_Relay.Dispatch(); }

private:
    using Relay = ContactRelay<IContactListener2D, Collider2D, Collision2D>;

    void Collect(Collider2D& collider);

    std::vector<Ref<Collider2D>> m_Listening;
    Relay m_Relay;
};

}  // namespace Engine
