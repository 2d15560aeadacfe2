#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"

namespace Kestrune::Widgets {

/// Sweeps a sprite across its rectangle from left to right, again and again while enabled. A mask on the object keeps
/// the shine inside.
class ShinyEffect : public Engine::Component {
public:
    static void Describe(Engine::Fields<ShinyEffect>& fields);

    /// Once in each sweep, at `m_EndEventTrigger`.
    Engine::Event<> OnFinished;

    /// Starts the sweep afresh.
    void UpdateShiny();

private:
    void OnEnable() override;
    void OnDisable() override { StopSweep(); }
    void FitEffectObject();
    void StopSweep();
    void Trigger();
    Engine::Routine Co_TriggerLater();

    float m_Duration = 1.f;
    Engine::Curve m_Curve = Engine::Curve::Linear();
    float m_Delay = 0.f;  ///< Seconds before each sweep.
    Engine::Ref<Engine::Sprite> m_ShinySprite;
    Engine::Color m_SpriteColor = Engine::Color::White();
    float m_SpriteAlpha = 1.f;
    float m_SpriteRotation = 0.f;
    float m_EndEventTrigger = 1.f;  ///< A fraction of the sweep.

    Engine::Ref<Engine::RectTransform> m_EffectObject;
    float m_SpanX = 0.f;
    bool m_HasTriggered = false;
    std::string m_TweenId;
    Engine::RoutineHandle m_Routine;
};

}  // namespace Kestrune::Widgets
