#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// The nearest enabled `Body` on or above the collider's object.
template <class Body>
Ref<Body> FindAttachedBody(const Component& collider) {
    for (Ref<Transform> transform = collider.GetTransform(); transform; transform = transform->Parent()) {
        const Ref<Body> body = transform->GetComponent<Body>();
        if (body && body->IsActiveAndEnabled()) return body;
    }
    return {};
}

}  // namespace Engine
