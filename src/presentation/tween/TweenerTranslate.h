#pragma once

#include "presentation/tween/TweenerPositionBase.h"

namespace Kestrune::Tweeners {

class TweenerTranslate final : public TweenerPositionBase {
public:
    /// Moves to `end`.
    TweenerTranslate(Engine::Vec3 start, Engine::Vec3 end, float duration, TweenerSpace space)
        : TweenerPositionBase(space, start), m_EndValue(end), m_Duration(duration), m_UseStartEndValues(true) {}
    /// Moves by `axis` times `amplitude`.
    TweenerTranslate(Engine::Vec3 axis, float amplitude, float duration, TweenerSpace space)
        : TweenerPositionBase(space), m_EndValue(axis * amplitude), m_Duration(duration) {}

    Engine::Tween Build(Engine::Transform& transform) override;

private:
    Engine::Vec3 m_EndValue;  ///< Without start and end values, the change.
    float m_Duration;
    bool m_UseStartEndValues = false;
};

}  // namespace Kestrune::Tweeners
