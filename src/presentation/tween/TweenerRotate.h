#pragma once

#include <optional>

#include "presentation/tween/ITweener.h"

namespace Kestrune::Tweeners {

/// Angles are Euler degrees.
class TweenerRotate final : public ITweener {
public:
    /// Turns to `end`, the short way round.
    TweenerRotate(Engine::Vec3 start, Engine::Vec3 end, float duration, TweenerSpace space)
        : m_InitialRotation(Engine::FromEuler(start)),
          m_EndValue(end),
          m_Duration(duration),
          m_SpaceType(space),
          m_UseStartEndValues(true) {}
    /// Turns by `axis` times `amplitude`, on top of any other turning.
    TweenerRotate(Engine::Vec3 axis, float amplitude, float duration, TweenerSpace space)
        : m_EndValue(axis * amplitude), m_Duration(duration), m_SpaceType(space) {}

    Engine::Tween Build(Engine::Transform& transform) override;
    void Reset(Engine::Transform& transform) const override;

private:
    std::optional<Engine::Quat> m_InitialRotation;
    Engine::Vec3 m_EndValue;  ///< Without start and end values, the change.
    float m_Duration;
    TweenerSpace m_SpaceType;
    bool m_UseStartEndValues = false;
};

}  // namespace Kestrune::Tweeners
