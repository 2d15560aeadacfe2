#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

/// Beside a camera: pointers that hit no UI hit the 2D colliders, triggers included, on the layers that the camera
/// draws and "eventMask" names. The collider nearest to the camera wins.
class Physics2DRaycaster final : public Component {
public:
    static void Describe(Fields<Physics2DRaycaster>& fields);

    PointerHit Raycast(Vec2 screenPosition) const;

private:
    LayerMask m_EventMask = LayerMask::Everything();
};

}  // namespace Engine
