#pragma once

#include "engine/core/Math.h"

namespace Kestrune::Controls {

class IJoystick {
public:
    /// At most 1 long, and zero while the joystick is left alone.
    virtual Engine::Vec2 NormalizedDirection() const = 0;

    /// The same on the ground plane.
    Engine::Vec3 NormalizedDirection3D() const {
        const Engine::Vec2 direction = NormalizedDirection();
        return {direction.x, 0.f, direction.y};
    }

protected:
    ~IJoystick() = default;
};

}  // namespace Kestrune::Controls
