#pragma once

#include "engine/scene/Component.h"

namespace Kestrune::Widgets {

/// Keeps the width of its camera's view the same on every screen. With `m_UseReferenceRatio`, a screen wider than the
/// reference keeps the reference's height instead.
class HorizontalFOVLock : public Engine::Component {
public:
    static void Describe(Engine::Fields<HorizontalFOVLock>& fields);

    /// Half the width of an orthographic view.
    float HorizontalSize() const { return m_HorizontalSize; }
    void SetHorizontalSize(float size);
    /// It runs by itself at creation and when the screen is resized.
    void Refresh();

private:
    void OnCreate() override;

    float m_HorizontalFoV = 45.f;  ///< Degrees, for a perspective view.
    float m_HorizontalSize = 10.f;
    bool m_UseReferenceRatio = false;
    Engine::Vec2 m_ReferenceRatio{1080.f, 1920.f};
};

}  // namespace Kestrune::Widgets
