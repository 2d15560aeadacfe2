#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Turns the contacts of each step into enter, stay and exit calls, for the 2D and the 3D physics alike. It works from
/// a copy of the contacts, which is what lets a listener change the world. For the runtime's own use.
template <class Listener, class Collider, class Collision>
class ContactRelay {
public:
    /// Each in the order enter, stay, exit.
    struct Callbacks {
        std::array<void (Listener::*)(Collider&), 3> trigger;
        std::array<void (Listener::*)(const Collision&), 3> collision;
    };

    explicit ContactRelay(Callbacks callbacks) : m_Callbacks(callbacks) {}

    /// Whether anything on the collider's object, or on that of its body (which may be null), would hear of a contact.
    static bool HasListener(const Collider& collider, const Component* body) {
        return collider.template GetComponent<Listener>() || (body && body->GetComponent<Listener>());
    }

    void BeginStep() {
        std::swap(m_Touches, m_PreviousTouches);
        m_Touches.clear();
    }

    /// The record of that pair in this step, for the caller to fill in; it is made at the first call.
    Collision& Note(Collider& own, const Component* ownBody, Collider& other) {
        const Touch touch{
            {own.InstanceId(), other.InstanceId(), own.IsTrigger() || other.IsTrigger()}, ownBody, {other, own}};
        const auto known = std::ranges::find(m_Touches, touch.pair, &Touch::pair);
        return (known != m_Touches.end() ? *known : m_Touches.emplace_back(touch)).collision;
    }

    void Dispatch() const {
        for (const Touch& touch : m_PreviousTouches) {
            if (!Contains(m_Touches, touch))
                Send({touch.pair, touch.body, {touch.collision.collider, touch.collision.ownCollider}}, EXIT);
        }
        for (const Touch& touch : m_Touches) Send(touch, Contains(m_PreviousTouches, touch) ? STAY : ENTER);
    }

private:
    enum Stage { ENTER, STAY, EXIT };

    struct Pair {
        std::int64_t ownId;
        std::int64_t otherId;
        bool trigger;

        friend bool operator==(const Pair&, const Pair&) = default;
    };

    struct Touch {
        Pair pair;
        Ref<const Component> body;
        Collision collision;
    };

    static bool Contains(const std::vector<Touch>& touches, const Touch& touch) {
        return std::ranges::find(touches, touch.pair, &Touch::pair) != touches.end();
    }

    void Send(const Touch& touch, Stage stage) const {
        if (!touch.collision.ownCollider) return;
        const Ref<SceneObject> object = touch.collision.ownCollider->Object();
        const Ref<SceneObject> bodyObject = touch.body ? &touch.body->Object() : nullptr;
        const bool bodyIsElsewhere = bodyObject && bodyObject != object;
        SendTo(object, touch, stage);
        if (bodyIsElsewhere) SendTo(bodyObject, touch, stage);
    }

    void SendTo(Ref<SceneObject> object, const Touch& touch, Stage stage) const {
        const Collision& collision = touch.collision;
        for (std::size_t i = 0; object && collision.collider && i < object->ComponentCount(); ++i) {
            Component& component = object->ComponentAt(i);
            auto* listener = dynamic_cast<Listener*>(&component);
            if (!listener || !component.IsActiveAndEnabled()) continue;
            Guarded(component, [&] {
                if (touch.pair.trigger) {
                    (listener->*m_Callbacks.trigger[stage])(*collision.collider);
                } else {
                    (listener->*m_Callbacks.collision[stage])(collision);
                }
            });
        }
    }

    Callbacks m_Callbacks;
    std::vector<Touch> m_Touches;
    std::vector<Touch> m_PreviousTouches;
};

}  // namespace Engine
