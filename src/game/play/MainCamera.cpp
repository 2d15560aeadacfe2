/*
 * Rescales the camera from its first size at every resize, so that repeated resizes never
 * compound.
 */
#include "game/play/MainCamera.h"

#include <algorithm>

#include "engine/platform/Screen.h"

namespace tarnwick::ZUB {

void MainCamera::OnCreate() {
    m_Camera = GetComponent<Engine::Camera>();
    m_OriginalOrthoSize = m_Camera->OrthographicSize();
    Engine::Screen::OnResized.Subscribe(this, &MainCamera::RecomputeRatio);
    RecomputeRatio();
}

void MainCamera::RecomputeRatio() {
    const Engine::Vec2 size = glm::max(Engine::Screen::Size(), 1);
    // At 1080 by 2400 the ratio is 0.45 and the size grows 1.25 times; wider screens keep a factor
    // of 1.
    m_Camera->SetOrthographicSize(m_OriginalOrthoSize * std::max(REF_RATIO / (size.x / size.y), 1.f));
}

}  // namespace tarnwick::ZUB
