#pragma once

#include <functional>

#include "game/ui/BaseCanvas.h"

namespace Engine {
class Tween;
}  // namespace Engine

namespace tarnwick::ZUB::UI {

/// A screen whose panel slides in from the right and out again, with the input locked meanwhile.
class SlidingCanvas : public BaseCanvas {
public:
    static constexpr float APPEAR_DISAPPEAR_DURATION = 0.35f;

    static void Describe(Engine::Fields<SlidingCanvas>& fields);

    void Show() override;

protected:
    /// `endAction` runs once the panel has arrived.
    void SlideIn(std::function<void()> endAction);
    void SlideOut();

private:
    void Slide(Engine::Tween slide, const char* lockName, std::function<void()> endAction);

    Engine::Ref<Engine::RectTransform> m_MainContainer;
};

}  // namespace tarnwick::ZUB::UI
