#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ears that positional sounds are heard by: the one enabled last. Without one the main camera hears them.
class AudioListener final : public Component {
public:
    /// A point of the world as seen from the ears: x to the right, z ahead.
    static Vec3 ToListenerSpace(Vec3 world);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
