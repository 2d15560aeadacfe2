#pragma once

#include <optional>

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;

/// A place in a camera's picture: opaque things come first, then rising sorting order, then far before near, and then
/// the order in which they were enabled.
struct DrawOrder {
    int sortingOrder = 0;
    float distance = 0.f;  ///< In front of the camera.
    bool opaque = false;
};

/// A component that is drawn while it is enabled: a renderer or a canvas. A class that overrides `OnEnable` or
/// `OnDisable` calls the version here.
///
/// Nothing here is called in a frame that is not drawn, so work that only the picture needs belongs in `Draw`. Neither
/// function may change the scene.
class Drawable : public Component {
public:
    /// In the order they were enabled.
    static std::span<Drawable* const> All();

    /// Where this comes in the camera's picture, or none to stay out of it; the culling mask is for this to test.
    /// A null camera is the overlay, which is drawn after all cameras with the screen's pixels as its world.
    virtual std::optional<DrawOrder> OrderIn(const Camera* camera) = 0;
    virtual void Draw(Painter& painter) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
