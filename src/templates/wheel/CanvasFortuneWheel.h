/*
 * Makes showing and hiding the wheel's screen last until the matching tweener has completed,
 * through one wait that both sequences share.
 */
#pragma once

#include "presentation/tween/Tweener.h"
#include "templates/core/BaseCanvas.h"

namespace Kestrune::FortuneWheel {

/// The wheel's screen. Its sequences wait for two tweeners, which "OnShow" or the scene starts.
class CanvasFortuneWheel : public Templates::Core::BaseCanvas {
public:
    static void Describe(Engine::Fields<CanvasFortuneWheel>& fields) {
        fields.Inherit<BaseCanvas>();
        fields.Add("m_ShowTween", &CanvasFortuneWheel::m_ShowTween);
        fields.Add("m_HideTween", &CanvasFortuneWheel::m_HideTween);
    }

protected:
    Engine::Routine _Show() override { return Co_WaitFor(m_ShowTween); }
    Engine::Routine _Hide() override { return Co_WaitFor(m_HideTween); }

private:
    // Takes the tweener as an argument and is static, so the suspended routine needs no member of
    // the canvas.
    static Engine::Routine Co_WaitFor(Engine::Ref<Tweeners::Tweener> tweener) {
        if (tweener) {
            co_await tweener->WaitForCompletion();
        } else {
            // Without a tweener the sequence still takes one frame.
            co_await Engine::NextFrame();
        }
    }

    Engine::Ref<Tweeners::Tweener> m_ShowTween;
    Engine::Ref<Tweeners::Tweener> m_HideTween;
};

}  // namespace Kestrune::FortuneWheel
