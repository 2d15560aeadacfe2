#pragma once

#include <optional>

#include "presentation/tween/ITweener.h"

namespace Kestrune::Tweeners {

/// What the kinds that move their object share.
class TweenerPositionBase : public ITweener {
public:
    void Reset(Engine::Transform& transform) const override;

protected:
    explicit TweenerPositionBase(TweenerSpace space, std::optional<Engine::Vec3> start = {})
        : m_SpaceType(space), m_InitialPosition(start) {}

    /// Remembers the present position, and returns it.
    Engine::Vec3 Remember(Engine::Transform& transform);

    TweenerSpace m_SpaceType;

private:
    std::optional<Engine::Vec3> m_InitialPosition;
};

}  // namespace Kestrune::Tweeners
