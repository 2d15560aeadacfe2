#pragma once

#include <optional>

#include "presentation/tween/ITweener.h"

namespace Kestrune::Tweeners {

class TweenerScale final : public ITweener {
public:
    /// Scales to `end`.
    TweenerScale(Engine::Vec3 start, Engine::Vec3 end, float duration)
        : m_InitialScale(start), m_EndValue(end), m_Duration(duration), m_UseStartEndValues(true) {}
    /// Adds `axis` times `amplitude` to the local scale.
    TweenerScale(Engine::Vec3 axis, float amplitude, float duration)
        : m_EndValue(axis * amplitude), m_Duration(duration) {}

    Engine::Tween Build(Engine::Transform& transform) override;
    void Reset(Engine::Transform& transform) const override;

private:
    std::optional<Engine::Vec3> m_InitialScale;
    Engine::Vec3 m_EndValue;  ///< Without start and end values, the change.
    float m_Duration;
    bool m_UseStartEndValues = false;
};

}  // namespace Kestrune::Tweeners
