#pragma once

#include <span>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactListener2D.h"

namespace Engine {

/// Tells the contact listeners what began, lasted and ended in a step. It works from a copy of the contacts, which is
/// what lets a listener change the world. For the runtime's own use.
class ContactDispatcher {
public:
    /// Picks out the colliders that have a listener. No others cost anything.
    void FindListening(std::span<Collider2D* const> colliders);
    void Dispatch();

private:
    enum class Stage { Enter, Stay, Exit };

    struct Touch {
        std::int64_t ownId;
        std::int64_t otherId;
        bool trigger;
        Collision2D collision;
    };

    static bool Contains(const std::vector<Touch>& touches, const Touch& touch);
    static void Send(const Touch& touch, Stage stage);
    static void SendTo(Ref<SceneObject> object, const Touch& touch, Stage stage);
    void Collect(Collider2D& collider);

    std::vector<Ref<Collider2D>> m_Listening;
    std::vector<Touch> m_Touches;
    std::vector<Touch> m_PreviousTouches;
};

}  // namespace Engine
