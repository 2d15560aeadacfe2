#pragma once

#include "engine/core/Gradient.h"
#include "presentation/tween/TweenerColorBase.h"

namespace Kestrune::Tweeners {

/// Runs a graphic's or a sprite's colour through a gradient.
class TweenerGradient final : public TweenerColorBase {
public:
    TweenerGradient(int materialID, Engine::PropertyId propertyID, Engine::Gradient targetGradient, float duration)
        : TweenerColorBase(materialID, propertyID), m_TargetGradient(std::move(targetGradient)), m_Duration(duration) {}

    Engine::Tween Build(Engine::Transform& transform) override;

private:
    Engine::Gradient m_TargetGradient;
    float m_Duration;
};

}  // namespace Kestrune::Tweeners
