/*
 * Builds one child image the first time it is enabled and moves it across the rectangle with a
 * tween whose completion starts the next sweep. A routine runs beside each tween and raises the
 * event at the chosen fraction of the sweep. Both end in the same method, where a shared flag lets
 * the event out once per sweep. Disabling stops tween and routine, and enabling starts over with
 * the same child.
 */
#include "widgets/effects/ShinyEffect.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace Kestrune::Widgets {

using namespace Engine;

void ShinyEffect::Describe(Fields<ShinyEffect>& fields) {
    fields.Add("m_Duration", &ShinyEffect::m_Duration);
    fields.Add("m_Curve", &ShinyEffect::m_Curve);
    fields.Add("m_Delay", &ShinyEffect::m_Delay);
    fields.Add("m_ShinySprite", &ShinyEffect::m_ShinySprite);
    fields.Add("m_SpriteColor", &ShinyEffect::m_SpriteColor);
    fields.Add("m_SpriteAlpha", &ShinyEffect::m_SpriteAlpha);
    fields.Add("m_SpriteRotation", &ShinyEffect::m_SpriteRotation);
    fields.Add("m_EndEventTrigger", &ShinyEffect::m_EndEventTrigger);
}

void ShinyEffect::OnEnable() {
    if (!m_EffectObject) {
        const Ref<SceneObject> effect = SceneObject::CreateRect("Effect", GetTransform());
        effect->SetLayer(Object().Layer());
        const Ref<Image> image = effect->AddComponent<Image>();
        image->SetSprite(m_ShinySprite);
        image->SetColor(m_SpriteColor.WithAlpha(m_SpriteAlpha));
        image->SetRaycastTarget(false);
        m_EffectObject = effect->GetRectTransform();
        m_EffectObject->SetLocalRotation(RotationZ(m_SpriteRotation));
        // The instance id tells apart objects of the same name, so that stopping by id ends this
        // object's sweep alone.
        m_TweenId = Object().Name() + std::to_string(Object().InstanceId());
    }
    UpdateShiny();
}

void ShinyEffect::FitEffectObject() {
    const Rect& area = GetRectTransform().GetRect();
    const Vec2 picture = m_ShinySprite ? m_ShinySprite->Size() : Vec2(1.f);
    // Fills the height and keeps the picture's proportions. A 200 by 100 picture in an area of 300
    // by 50 becomes 100 by 50, and the span 400, so the sweep runs from x -200 to 200.
    m_EffectObject->SetSizeDelta({area.height * picture.x / picture.y, area.height});
    m_SpanX = m_EffectObject->SizeDelta().x + area.width;
}

void ShinyEffect::UpdateShiny() {
    if (!IsActiveAndEnabled()) return;
    StopSweep();
    // For each sweep, since a layout may have resized the rectangle.
    FitEffectObject();
    m_HasTriggered = false;
    m_EffectObject->SetLocalPosition({-m_SpanX / 2.f, 0.f, 0.f});
    TweenLocalMove(m_EffectObject, {m_SpanX / 2.f, 0.f, 0.f}, m_Duration)
        .SetEase(m_Curve)
        .SetDelay(m_Delay)
        .SetId(m_TweenId)
        .OnComplete(this, [this] {
            // The tween may end a frame before a routine that waits just as long.
            Trigger();
            UpdateShiny();
        });
    m_Routine = StartRoutine(Co_TriggerLater());
}

void ShinyEffect::StopSweep() {
    KillTweensById(m_TweenId);
    m_Routine.Stop();
}

Routine ShinyEffect::Co_TriggerLater() {
    // With a delay of 1, a duration of 2 and a trigger at 0.5, the event comes after 2 seconds.
    co_await Seconds(m_Delay + m_Duration * m_EndEventTrigger);
    Trigger();
}

void ShinyEffect::Trigger() {
    if (!std::exchange(m_HasTriggered, true)) OnFinished.Raise();
}

}  // namespace Kestrune::Widgets
