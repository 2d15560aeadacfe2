#pragma once

#include <optional>

#include "presentation/tween/ITweener.h"

namespace Kestrune::Tweeners {

/// Drives the fill amount of the object's `Image`, and raises an error when it has none.
class TweenerFill final : public ITweener {
public:
    TweenerFill(float startFill, float targetFill, float duration)
        : m_InitialFill(startFill), m_TargetFill(targetFill), m_Duration(duration), m_UseStartEndValues(true) {}
    TweenerFill(float targetFill, float duration) : m_TargetFill(targetFill), m_Duration(duration) {}

    Engine::Tween Build(Engine::Transform& transform) override;
    void Reset(Engine::Transform& transform) const override;

private:
    std::optional<float> m_InitialFill;
    float m_TargetFill;
    float m_Duration;
    bool m_UseStartEndValues = false;
};

}  // namespace Kestrune::Tweeners
