#pragma once

#include "widgets/effects/ShinyEffect.h"

namespace Kestrune::Widgets {

/// Grows its object from nothing each time a shine finishes. A curve that comes back to 0 makes it twinkle.
class ShinyStar : public Engine::Component {
public:
    static void Describe(Engine::Fields<ShinyStar>& fields);

private:
    void OnCreate() override;
    void Pop();

    Engine::Ref<ShinyEffect> m_ShinyEffect;
    float m_ScaleDuration = 0.5f;
    Engine::Curve m_ScaleCurve = Engine::Curve::Linear();
};

}  // namespace Kestrune::Widgets
