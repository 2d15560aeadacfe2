#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

namespace Engine {

class TweenState;

enum class LoopType {
    Restart,
    Yoyo,         ///< Back and forth.
    Incremental,  ///< Each loop goes on from where the last one ended.
};

/// What a value tween can move.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
    std::same_as<T, Color>;

namespace Detail {

template <Tweenable T>
Vec4 ToChannels(const T& value) {
    if constexpr (std::same_as<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else if constexpr (std::same_as<T, float>) {
        return {value, 0.f, 0.f, 0.f};
    } else {
        Vec4 channels;
        for (int i = 0; i < T::length(); ++i) channels[i] = value[i];
        return channels;
    }
}

template <Tweenable T>
T FromChannels(Vec4 channels) {
    if constexpr (std::same_as<T, Color>) {
        return {channels.x, channels.y, channels.z, channels.w};
    } else if constexpr (std::same_as<T, float>) {
        return channels.x;
    } else {
        return T(channels);
    }
}

}  // namespace Detail

/// A handle to an animation that plays by itself, once a frame after the routines. Copies share the animation.
///
///     Engine::TweenScale(GetTransform(), 1.f, 0.4f).From(Vec3(0.f)).SetEase(Ease::OutBack);
///     co_await Engine::TweenMove(m_Key, slot, 0.3f);
///
/// A tween takes its first step in the frame it is made in. It reads its start value then (after its delay, or when
/// its sequence reaches it), goes on while its target is inactive, and ends when it completes, is killed or its target
/// is destroyed. The handle is false from then on, and every call on it does nothing. An error in a callback is logged
/// and ends that call only; one in a getter or setter also kills the tween.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(Ref<Referable> state) : m_State(state) {}

    explicit operator bool() const { return State() != nullptr; }
    /// Alive and not paused; a delay counts as playing.
    bool IsPlaying() const;

    /// Out-quad unless set; linear for a sequence.
    Tween SetEase(Ease ease, EaseShape shape = {}) const;
    /// The tween's duration is stretched over the curve from time 0 to its last key.
    Tween SetEase(Curve curve) const;
    /// Waited once, before the first loop.
    Tween SetDelay(float seconds) const;
    /// How often it plays in all: 0 counts as 1, and a negative count has no end.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaled(bool unscaled = true) const;
    /// A name for `KillTweensById`.
    Tween SetId(std::string id) const;
    /// Replaces the object that the tween ends with and that `KillTweens` finds it by.
    Tween SetTarget(Owner target) const;

    /// Value tweens only: starts from this value, of the tween's own type, and applies it now.
    template <Tweenable T>
    Tween From(const T& start) const {
        return FromChannels(Detail::ToChannels(start));
    }
    /// Value tweens only: rounds to whole numbers.
    Tween SetSnapping(bool snapping = true) const;
    /// Value tweens only: adds its change to the value instead of setting it, so that several add up.
    Tween SetBlendable() const;

    /// Callbacks add up, and run in the order they were added. The forms with an owner are skipped once it is gone:
    /// use them when the callback captures something that the tween's target may outlive.
    ///
    /// Before the first step, and so before the start value is read.
    Tween OnPlay(Callback callback) const;
    Tween OnPlay(Owner owner, Callback callback) const;
    /// After every step.
    Tween OnUpdate(Callback callback) const;
    Tween OnUpdate(Owner owner, Callback callback) const;
    /// After the last step of the last loop.
    Tween OnComplete(Callback callback) const;
    Tween OnComplete(Owner owner, Callback callback) const;
    /// When it is killed, and after it has completed; not when its target is destroyed.
    Tween OnKill(Callback callback) const;
    Tween OnKill(Owner owner, Callback callback) const;

    void Pause() const;
    void Play() const;
    /// Ends it where it stands.
    void Kill() const;
    /// Jumps to the end and completes. An endless tween is killed.
    void Complete() const;

protected:
    friend class Sequence;

    TweenState* State() const;

private:
    Tween FromChannels(Vec4 start) const;

    Ref<Referable> m_State;
};

/// Waits until the tween has ended, in whichever way.
Routine operator co_await(Tween tween);

/// Kills the tweens of exactly that target: an object's transform and its image are two targets.
void KillTweens(Owner target);
void KillTweensById(std::string_view id);
/// Whether a tween of that target is alive.
bool IsTweening(Owner target);

namespace Detail {
Tween TweenChannels(Owner target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float duration);
}

/// Moves any value from what `get` gives at the start to `end`. Neither function is called once `target` is gone, so
/// they may capture it by pointer. Raises `NullReferenceError` for a false target.
template <Tweenable T, class Getter, class Setter>
Tween TweenValue(Owner target, Getter get, Setter set, T end, float duration) {
    return Detail::TweenChannels(
        target, [get = std::move(get)] { return Detail::ToChannels<T>(get()); },
        [set = std::move(set)](Vec4 channels) { set(Detail::FromChannels<T>(channels)); }, Detail::ToChannels(end),
        duration);
}

/// Passes `set` the values from `start` to `end`, beginning with the first step.
template <Tweenable T, class Setter>
Tween TweenFromTo(Owner target, T start, T end, float duration, Setter set) {
    return TweenValue(
        target, [start] { return start; }, std::move(set), end, duration);
}

/// `TweenValue` for a property of the target: `TweenProperty(image, &Image::Fill, &Image::SetFill, 1.f, 0.3f)`.
template <class Target, class Getter, class Class, class Parameter, Tweenable T>
Tween TweenProperty(Ref<Target> target, Getter get, void (Class::*set)(Parameter), T end, float duration) {
    return TweenValue(
        target, [target, get] { return ((*target).*get)(); }, [target, set](T value) { ((*target).*set)(value); }, end,
        duration);
}

}  // namespace Engine
