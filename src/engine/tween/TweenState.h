#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// What a `Tween` points at: the clock, loops, ease and callbacks. A derived class says what moves.
/// For the runtime's own use.
class TweenState : public Referable {
public:
    /// Keeps the state until it has ended. Raises `NullReferenceError` for a false target.
    static Tween Start(std::unique_ptr<TweenState> state, Owner target);
    static void AdvanceAll();
    static void DropAll();
    /// The tweens that are alive now and match.
    static std::vector<Tween> FindAll(FunctionRef<bool(const TweenState&)> matches);

    std::string LogName() const override { return target ? target->LogName() : Referable::LogName(); }

    bool IsAlive() const { return !m_Ended && target; }
    bool HasStarted() const { return m_Started; }
    bool IsEndless() const { return loops < 0; }
    /// Of all loops, without the delay.
    float TotalDuration() const;

    /// Shows the state at `time` after the delay, which may lie before the last one shown. `increments` is the number
    /// of incremental loops that the sequences around it have finished.
    void Seek(float time, int increments);
    /// Back to the start for another run, without callbacks.
    void Rewind(int increments);
    void Complete();
    void Kill();

    Owner target;
    std::string id;
    Ease ease = Ease::OutQuad;
    EaseShape easeShape;
    std::optional<Curve> curve;
    float delay = 0.f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    bool nested = false;  ///< A sequence drives it.
    Event<> onPlay, onUpdate, onComplete, onKill;

protected:
    explicit TweenState(float duration) : m_Duration(duration > 0.f ? duration : 0.f) {}

    /// Reads the start value.
    virtual void Begin() {}
    /// `progress` is eased, so it may leave 0..1.
    virtual void Apply(float progress, int increments) = 0;
    virtual void ResetLoop(int /*increments*/) {}
    virtual void OnEnded() {}

    float m_Duration;  ///< Of one loop.

private:
    void Advance();
    void Show(int loop, float fraction, int increments);
    float Eased(float fraction) const;

    double m_Elapsed = 0.0;
    int m_Loop = 0;
    bool m_Started = false;
    bool m_AtEnd = false;
    bool m_Ended = false;
};

}  // namespace Engine
