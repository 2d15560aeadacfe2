/*
 * Shows an image for a while and drives its alpha from a curve, one step per frame. The global
 * calls end up in the same instance method as a direct call. That method stops the running routine
 * before it starts the next, so two flashes never write to the image at once.
 */
#include "widgets/effects/FlashEffect.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "foundation/core/Debug.h"

namespace Kestrune::Widgets {

using namespace Engine;

void FlashEffect::Describe(Fields<FlashEffect>& fields) {
    fields.Add("m_Duration", &FlashEffect::m_Duration);
    fields.Add("m_Color", &FlashEffect::m_Color);
    fields.Add("m_AlphaFadeCurve", &FlashEffect::m_AlphaFadeCurve);
    fields.Add("m_Sprite", &FlashEffect::m_Sprite);
    fields.Add("m_Delay", &FlashEffect::m_Delay);
}

void FlashEffect::GlobalFlash(float duration, std::optional<Color> color, std::optional<Curve> curve,
                              Ref<Sprite> sprite) {
    // The instance is used straight after, so the template has to carry a component that is
    // registered by then. No delay is passed below, so the instance's own applies.
    if (!IsCreated()) Instantiate(Assets::LoadTemplate("FlashEffect"));
    Instance()->Flash(duration, color.value_or(Color::White()), curve.value_or(CURVE_DEFAULT), sprite);
}

void FlashEffect::StaticFlash(float duration, std::optional<Color> color, std::optional<Curve> curve,
                              Ref<Sprite> sprite) {
    Debug::LogWarning("[Flash] FlashEffect.StaticFlash method is deprecated, call FlashEffect.GlobalFlash instead");
    GlobalFlash(duration, color, std::move(curve), sprite);
}

void FlashEffect::OnCreate() {
    m_Image = GetComponent<Image>();
    m_Canvas = GetComponent<Canvas>();
    m_Canvas->SetEnabled(false);
}

void FlashEffect::Flash(std::optional<float> duration, std::optional<Color> color, std::optional<Curve> curve,
                        Ref<Sprite> sprite, std::optional<float> delay) {
    StopFlashRoutine();
    m_FlashRoutine =
        StartRoutine(Co_Flash(duration.value_or(m_Duration), color.value_or(m_Color), curve.value_or(m_AlphaFadeCurve),
                              sprite ? sprite : m_Sprite, delay.value_or(m_Delay)));
}

void FlashEffect::StopFlashRoutine() {
    m_FlashRoutine.Stop();
    // A routine stopped halfway never reaches its own last line, so the canvas is turned off here
    // too.
    if (m_Canvas) m_Canvas->SetEnabled(false);
}

Routine FlashEffect::Co_Flash(float duration, Color color, Curve curve, Ref<Sprite> sprite, float delay) {
    co_await Seconds(delay);
    // A curve without keys has no shape to follow, so the even fade stands in.
    if (curve.Keys().empty()) curve = CURVE_DEFAULT;
    m_Canvas->SetEnabled(true);
    m_Image->SetColor(color);
    m_Image->SetSprite(sprite);
    // With a duration of 0.5 and frames of 0.2 s, the clock passes 0, 0.2 and 0.4, and the default
    // curve gives alphas of 1, 0.6 and 0.2; at 0.6 the loop ends.
    for (float clock = 0.f; clock <= duration;) {
        m_Image->SetAlpha(curve.Evaluate(InverseLerp(0.f, duration, clock)));
        clock += Time::DeltaTime();
        co_await NextFrame();
    }
    m_Image->SetAlpha(curve.Evaluate(1.f));
    m_Canvas->SetEnabled(false);
}

}  // namespace Kestrune::Widgets
