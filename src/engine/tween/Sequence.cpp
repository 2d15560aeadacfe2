/*
 * Plays tweens and callbacks on one shared timeline. Each one added becomes a part with a start
 * and an end, and the state's duration grows to cover it. On every step Apply turns progress into
 * a time and seeks the parts that lie between the previous time and the new one. The handle
 * methods at the end only forward to the state, and do nothing once it has ended.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenState.h"

namespace Engine {

namespace {

class SequenceState final : public TweenState {
public:
    SequenceState() : TweenState(0.f) { ease = Ease::Linear; }

    void Append(TweenState* tween) {
        m_LastStart = m_Duration;
        Join(tween);
    }

    void Join(TweenState* tween) {
        if (!tween) return;
        // A started tween has already read its start value, and one in two sequences would be
        // driven by two clocks.
        if (tween == this || tween->nested || tween->HasStarted()) {
            throw InvalidOperationError("A sequence takes only tweens that are new and in no other");
        }
        // Advance passes over nested tweens, so from here on only the sequence moves this one.
        tween->nested = true;
        if (tween->IsEndless()) tween->loops = 1;
        // Delay and total duration are read once, here, so changing them later doesn't move the
        // part. After a 1 s part, appending 0.5 s with a delay of 0.2 s gives 1.2 to 1.7.
        const float start = m_LastStart + tween->delay;
        const float end = start + tween->TotalDuration();
        m_Parts.push_back({start, end, tween, {}});
        m_Duration = std::max(m_Duration, end);
    }

    void AppendInterval(float seconds) {
        m_LastStart = m_Duration;
        m_Duration += std::max(seconds, 0.f);
    }

    void AppendCallback(Tween::Callback callback) {
        m_LastStart = m_Duration;
        if (callback) m_Parts.push_back({m_Duration, m_Duration, {}, std::move(callback)});
    }

private:
    // Lies below any real time, so that a callback at 0 passes the test `previous < part.end` on
    // the first step.
    static constexpr float BEFORE_START = -1.f;

    struct Part {
        float start;
        float end;
        Ref<TweenState> tween;
        Tween::Callback callback;
    };

    void Apply(float progress, int increments) override {
        const float time = Clamp01(progress) * m_Duration;
        const float previous = std::exchange(m_Time, time);
        const auto show = [&](const Part& part) {
            if (!part.tween || !part.tween->IsAlive()) return;
            // At the end the exact total is passed, because `time - part.start` could round to
            // just below it and the part would not complete.
            part.tween->Seek(time >= part.end ? part.tween->TotalDuration() : time - part.start, increments);
        };

        // By index, because a callback may add to the sequence.
        const std::size_t count = m_Parts.size();
        for (std::size_t step = 0; step < count && IsAlive(); ++step) {
            const Part& part = m_Parts[time >= previous ? step : count - 1 - step];
            if (time < previous) {
                if (part.start <= previous && time < part.end) show(part);
            } else if (part.start <= time && previous < part.end) {
                if (part.callback) {
                    // Runs a copy, since a callback that adds to the sequence may reallocate
                    // m_Parts and destroy the stored one while it runs.
                    Guarded(target, Tween::Callback(part.callback));
                } else {
                    show(part);
                }
            }
        }
    }

    void ResetLoop(int increments) override {
        m_Time = BEFORE_START;
        // Goes backwards so that, where several parts move the same value, the earliest writes its
        // start last.
        for (const Part& part : m_Parts | std::views::reverse) {
            if (part.tween) part.tween->Rewind(increments);
        }
    }

    void OnEnded() override {
        for (const Part& part : m_Parts) {
            // Reaching its end doesn't end a nested tween, as a later loop may rewind it. That
            // happens here.
            if (part.tween) part.tween->Kill();
        }
    }

    std::vector<Part> m_Parts;
    float m_LastStart = 0.f;
    float m_Time = BEFORE_START;
};

}  // namespace

Sequence Sequence::Create(Owner target) {
    return Sequence(TweenState::Start(std::make_unique<SequenceState>(), target).m_State);
}

Sequence Sequence::Append(Tween tween) const {
    if (auto* state = static_cast<SequenceState*>(State())) state->Append(tween.State());
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    if (auto* state = static_cast<SequenceState*>(State())) state->Join(tween.State());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (auto* state = static_cast<SequenceState*>(State())) state->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    if (auto* state = static_cast<SequenceState*>(State())) state->AppendCallback(std::move(callback));
    return *this;
}

}  // namespace Engine
