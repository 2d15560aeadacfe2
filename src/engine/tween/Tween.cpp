/*
 * Implements the tween handle and the tween of a plain value. A handle only refers to a state that
 * the list in TweenState owns; its methods look the state up on each call, change it if it is
 * still alive, and return the handle for chaining. TweenChannels wraps a getter and a setter over
 * four channels in a ValueTween, whose Begin fixes the start and whose Apply writes each step. The
 * free functions at the end search the list by target or id.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Errors.h"
#include "engine/tween/TweenState.h"

namespace Engine {

namespace {

class ValueTween final : public TweenState {
public:
    ValueTween(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float duration)
        : TweenState(duration), m_Get(std::move(get)), m_Set(std::move(set)), m_End(end) {}

    // Sets the value at once, even if a delay is still to come, and keeps Begin from calling the
    // getter for the start.
    void StartFrom(Vec4 start) {
        m_Start = start;
        m_Set(start);
    }

    bool snapping = false;
    bool blendable = false;

private:
    void Begin() override {
        if (!m_Start) m_Start = m_Get();
        m_Last = *m_Start;
    }

    void Apply(float progress, int increments) override {
        // Whole loops count as whole steps: from 0 to 10, the third incremental loop at half
        // progress has 2.5 steps and gives 25. Nothing is clamped, so eases may overshoot.
        const float steps = progress + static_cast<float>(increments);
        // Interpolating could miss the end by a rounding error, so a full step takes it as it is.
        Vec4 value = steps == 1.f ? m_End : LerpUnclamped(*m_Start, m_End, steps);
        if (snapping) value = glm::round(value);
        // Taken after snapping, so that blended changes are differences of rounded values. If the
        // last value was 4 and this one is 6, a blendable tween adds 2 to whatever the getter
        // gives now.
        const Vec4 change = value - std::exchange(m_Last, value);
        m_Set(blendable ? m_Get() + change : value);
    }

    std::function<Vec4()> m_Get;
    std::function<void(Vec4)> m_Set;
    // Empty until From or Begin sets it, since any value, zero included, may be a real start.
    std::optional<Vec4> m_Start;
    Vec4 m_End;
    Vec4 m_Last;
};

// Sequences and scale swings have states of other types, so snapping, blending and From raise an
// error on them.
ValueTween& AsValueTween(TweenState& state) {
    auto* value = dynamic_cast<ValueTween*>(&state);
    if (!value) throw InvalidOperationError("Only a tween of a plain value has this option");
    return *value;
}

}  // namespace

TweenState* Tween::State() const {
    auto* state = static_cast<TweenState*>(m_State.Get());
    // An ended state stays in the list until the next sweep, so finding the object isn't enough.
    return state && state->IsAlive() ? state : nullptr;
}

bool Tween::IsPlaying() const {
    return State() && !State()->paused;
}

Tween Tween::SetEase(Ease ease, EaseShape shape) const {
    if (TweenState* state = State()) {
        state->ease = ease;
        state->easeShape = shape;
        // A curve with keys takes precedence over the ease, so an earlier one has to go for this
        // ease to show.
        state->curve.reset();
    }
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    if (TweenState* state = State()) state->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Written so that a negative delay, and NaN too, becomes 0.
    if (TweenState* state = State()) state->delay = seconds > 0.f ? seconds : 0.f;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (TweenState* state = State()) {
        state->loops = count == 0 ? 1 : count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (TweenState* state = State()) state->unscaled = unscaled;
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (TweenState* state = State()) state->id = std::move(id);
    return *this;
}

Tween Tween::SetTarget(Owner target) const {
    if (TweenState* state = State()) state->target = target;
    return *this;
}

Tween Tween::FromChannels(Vec4 start) const {
    if (TweenState* state = State()) AsValueTween(*state).StartFrom(start);
    return *this;
}

Tween Tween::SetSnapping(bool snapping) const {
    if (TweenState* state = State()) AsValueTween(*state).snapping = snapping;
    return *this;
}

Tween Tween::SetBlendable() const {
    if (TweenState* state = State()) AsValueTween(*state).blendable = true;
    return *this;
}

Tween Tween::OnPlay(Callback callback) const {
    // The tween's own state serves as the owner, so the callback lasts as long as the tween does.
    return OnPlay(m_State, std::move(callback));
}

Tween Tween::OnPlay(Owner owner, Callback callback) const {
    // An empty callback is left out, because calling an empty std::function throws.
    if (TweenState* state = State(); state && callback) state->onPlay.Subscribe(owner, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    return OnUpdate(m_State, std::move(callback));
}

Tween Tween::OnUpdate(Owner owner, Callback callback) const {
    if (TweenState* state = State(); state && callback) state->onUpdate.Subscribe(owner, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    return OnComplete(m_State, std::move(callback));
}

Tween Tween::OnComplete(Owner owner, Callback callback) const {
    if (TweenState* state = State(); state && callback) state->onComplete.Subscribe(owner, std::move(callback));
    return *this;
}

Tween Tween::OnKill(Callback callback) const {
    return OnKill(m_State, std::move(callback));
}

Tween Tween::OnKill(Owner owner, Callback callback) const {
    if (TweenState* state = State(); state && callback) state->onKill.Subscribe(owner, std::move(callback));
    return *this;
}

void Tween::Pause() const {
    // Advance adds no time while this is set, so Play goes on from the same place.
    if (TweenState* state = State()) state->paused = true;
}

void Tween::Play() const {
    if (TweenState* state = State()) state->paused = false;
}

void Tween::Kill() const {
    if (TweenState* state = State()) state->Kill();
}

void Tween::Complete() const {
    if (TweenState* state = State()) state->Complete();
}

// The handle is taken by value, so the coroutine holds its own copy while it waits. An endless
// tween keeps it waiting until something kills that tween or its target goes.
Routine operator co_await(Tween tween) {
    while (tween) co_await NextFrame();
}

void KillTweens(Owner target) {
    // The handles are collected before any is killed, because a kill callback may start tweens and
    // so change the list. If one kill ends another tween found here, that handle turns false and
    // its Kill does nothing.
    for (const Tween& tween : TweenState::FindAll([&](const TweenState& state) { return state.target == target; })) {
        tween.Kill();
    }
}

void KillTweensById(std::string_view id) {
    // An empty id would match the tweens that were never given one.
    if (id.empty()) return;
    for (const Tween& tween : TweenState::FindAll([&](const TweenState& state) { return state.id == id; })) {
        tween.Kill();
    }
}

bool IsTweening(Owner target) {
    // Paused tweens and those still in their delay count as well.
    return !TweenState::FindAll([&](const TweenState& state) { return state.target == target; }).empty();
}

Tween Detail::TweenChannels(Owner target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
                            float duration) {
    // Start hands ownership to the tween list and raises an error for a false target. Neither
    // function is called here.
    return TweenState::Start(std::make_unique<ValueTween>(std::move(get), std::move(set), end, duration), target);
}

}  // namespace Engine
