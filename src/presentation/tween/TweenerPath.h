#pragma once

#include <vector>

#include "engine/tween/PathTween.h"
#include "presentation/tween/TweenerPositionBase.h"

namespace Kestrune::Tweeners {

/// A round trip through points that are offsets from where the object stands, times `amplitude`.
class TweenerPath final : public TweenerPositionBase {
public:
    enum class Path {
        Custom,
        Infinite8Loop,  ///< A figure eight, 4 wide and 2 high, that crosses itself at the start.
    };

    TweenerPath(std::vector<Engine::Vec3> path, Engine::PathType pathType, bool reverse, float amplitude,
                float duration, TweenerSpace space);
    /// Raises `KeyNotFoundError` for `Custom`.
    TweenerPath(Path path, Engine::PathType pathType, bool reverse, float amplitude, float duration,
                TweenerSpace space);

    Engine::Tween Build(Engine::Transform& transform) override;

private:
    std::vector<Engine::Vec3> m_OriginalPath;
    Engine::PathType m_PathType;
    bool m_Reverse;
    float m_Amplitude;
    float m_Duration;
};

}  // namespace Kestrune::Tweeners
