/*
 * Answers each finished shine with a scale tween from 0 to 1, shaped by the ease curve.
 */
#include "widgets/effects/ShinyStar.h"

#include "engine/tween/TransformTweens.h"

namespace Kestrune::Widgets {

using namespace Engine;

void ShinyStar::Describe(Fields<ShinyStar>& fields) {
    fields.Add("m_ShinyEffect", &ShinyStar::m_ShinyEffect);
    fields.Add("m_ScaleDuration", &ShinyStar::m_ScaleDuration);
    fields.Add("m_ScaleCurve", &ShinyStar::m_ScaleCurve);
}

void ShinyStar::OnCreate() {
    // The effect must be set before the object is created, since it is used right here.
    m_ShinyEffect->OnFinished.Subscribe(this, &ShinyStar::Pop);
}

void ShinyStar::Pop() {
    TweenScale(GetTransform(), 1.f, m_ScaleDuration).From(Vec3(0.f)).SetEase(m_ScaleCurve);
}

}  // namespace Kestrune::Widgets
