#pragma once

#include "engine/render/Camera.h"

namespace tarnwick::ZUB {

/// Zooms the camera on its object out on screens narrower than 9:16, so that the whole arena stays in view.
class MainCamera final : public Engine::Component {
public:
    /// Before the canvases that measure the camera.
    static constexpr int CREATION_ORDER = -20000;
    static constexpr float REF_RATIO = 0.5625f;

    void RecomputeRatio();

private:
    void OnCreate() override;

    float m_OriginalOrthoSize = 0.f;
    Engine::Ref<Engine::Camera> m_Camera;
};

}  // namespace tarnwick::ZUB
