#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/Random.h"

namespace Testing {

/// Whether ZUB_ABUSE=long asks for the long form of the abuse tests.
bool IsLongAbuse();

/// Random input from several fingers, the keyboard and the window. A seed always gives the same input, so a failure
/// replays; ZUB_SEED adds to every seed, to try others.
class Monkey {
public:
    /// `step` runs one frame.
    Monkey(int seed, std::function<void()> step);

    /// Does one random thing, and lets a few frames pass.
    void Act();
    /// Lifts every finger, and leaves the window at 540 by 960, focused and not minimized.
    void LetGo();

    bool OneIn(int chances) { return m_Random.Range(0, chances) == 0; }
    int Below(int limit) { return m_Random.Range(0, limit); }

private:
    void UseFinger(int finger);
    void UseKeyboard();
    void UseWindow();
    Engine::Vec2 AnyPoint();
    /// A point on something that takes presses, if a search finds one soon.
    Engine::Vec2 InterestingPoint();

    Engine::RandomGenerator m_Random;
    std::function<void()> m_Step;
    std::array<std::optional<Engine::Vec2>, 3> m_Fingers;
};

}  // namespace Testing
