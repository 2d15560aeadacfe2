#pragma once

#include <functional>
#include <span>

#include "engine/input/InputEvent.h"
#include "game/authoring/Solutions.h"
#include "game/play/Level.h"

namespace tarnwick::ZUB::Authoring {

/// How a level ended.
struct Outcome {
    bool Won() const { return verdict == Level::VictoryState::Win; }

    Level::VictoryState verdict = Level::VictoryState::CantDecide;
    float secondsAfterLastDrop = 0.f;
    bool tangled = false;  ///< A piece lies folded, or inside another.
};

/// Plays the loaded level as a person would, with pointer events and nothing else. The verdict is the game's own.
class AutoPlayer {
public:
    /// Seconds from one release to the next, at an ordinary pace.
    static constexpr float PACE = 1.4f;

    /// `step` runs one frame.
    explicit AutoPlayer(std::function<void()> step) : m_Step(std::move(step)) {}

    /// Presses the holder's turn button as often as the move needs.
    void Turn(const Move& move);
    /// Turns the piece, drags it up and releases it.
    void Make(const Move& move);
    /// Gives up after a while, with `CantDecide`.
    Outcome AwaitVerdict();
    Outcome Play(std::span<const Move> moves, float pace = PACE);

    static Level& ActiveLevel();
    static Engine::Vec2 OnScreen(Engine::Vec2 world);

private:
    void Send(Engine::InputEvents::Pointer::Action action, Engine::Vec2 world);
    void WaitUntil(double time);

    std::function<void()> m_Step;
};

}  // namespace tarnwick::ZUB::Authoring
