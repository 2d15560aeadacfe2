#include "engine/tween/TweenState.h"

#include <algorithm>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

/// Keeps a duration that is a whole number of frames from taking one more through rounding.
constexpr double TIME_TOLERANCE = 1e-5;

/// Ended tweens stay until the next sweep, so a callback may kill the tween that is calling it.
std::vector<std::unique_ptr<TweenState>> s_Tweens;

}  // namespace

Tween TweenState::Start(std::unique_ptr<TweenState> state, Owner target) {
    if (!target) throw NullReferenceError("A tween needs a living target");
    state->target = target;
    return Tween(s_Tweens.emplace_back(std::move(state)).get());
}

void TweenState::AdvanceAll() {
    // Tweens that callbacks make wait for the next frame: this one's time is spent.
    for (std::size_t i = 0, count = s_Tweens.size(); i < count; ++i) s_Tweens[i]->Advance();
    std::erase_if(s_Tweens, [](const auto& tween) { return tween->m_Ended; });
}

void TweenState::DropAll() {
    s_Tweens.clear();
}

std::vector<Tween> TweenState::FindAll(FunctionRef<bool(const TweenState&)> matches) {
    std::vector<Tween> found;
    for (const auto& tween : s_Tweens) {
        if (tween->IsAlive() && matches(*tween)) found.emplace_back(tween.get());
    }
    return found;
}

float TweenState::TotalDuration() const {
    return m_Duration * static_cast<float>(std::max(loops, 1));
}

void TweenState::Advance() {
    if (!target) Kill();
    if (m_Ended || paused || nested) return;

    m_Elapsed += unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const double time = m_Elapsed - delay;
    if (time < 0.0) return;
    if (!IsEndless() && time + TIME_TOLERANCE >= TotalDuration()) {
        Complete();
    } else {
        Seek(static_cast<float>(time), 0);
    }
}

void TweenState::Seek(float time, int increments) {
    if (!m_Started) {
        m_Started = true;
        onPlay.Raise();
        if (IsAlive() && !Guarded(target, [this] { Begin(); })) Kill();
    }

    const bool atEnd = !IsEndless() && time >= TotalDuration();
    if (atEnd && m_AtEnd) return;
    m_AtEnd = atEnd;

    int loop = atEnd ? loops - 1 : 0;
    float fraction = 1.f;
    if (!atEnd && m_Duration > 0.f) {
        const double position = std::max(static_cast<double>(time), 0.0) / m_Duration;
        loop = FloorToInt(position);
        fraction = static_cast<float>(position - loop);
    }

    // The loop that is left behind is finished first, so that a sequence misses none of its parts.
    if (loop > m_Loop) {
        Show(m_Loop, 1.f, increments);
        if (loopType != LoopType::Yoyo && IsAlive()) {
            ResetLoop(increments + (loopType == LoopType::Incremental ? loop : 0));
        }
    }
    m_Loop = loop;
    Show(loop, fraction, increments);

    if (IsAlive()) onUpdate.Raise();
    if (IsAlive() && atEnd) onComplete.Raise();
}

void TweenState::Rewind(int increments) {
    if (!m_Started) return;
    m_Loop = 0;
    m_AtEnd = false;
    Show(0, 0.f, increments);
    if (IsAlive()) ResetLoop(increments);
}

void TweenState::Show(int loop, float fraction, int increments) {
    if (!IsAlive()) return;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1.f - fraction;
    if (loopType == LoopType::Incremental) increments += loop;
    if (!Guarded(target, [&] { Apply(Eased(fraction), increments); })) Kill();
}

float TweenState::Eased(float fraction) const {
    if (!curve || curve->Keys().empty()) return EvaluateEase(ease, fraction, easeShape);
    return curve->Evaluate(fraction * curve->Keys().back().time);
}

void TweenState::Complete() {
    if (!IsEndless()) Seek(TotalDuration(), 0);
    Kill();
}

void TweenState::Kill() {
    if (m_Ended) return;
    m_Ended = true;
    OnEnded();
    if (target) onKill.Raise();
}

}  // namespace Engine
