/*
 * Builds tweens that move, turn and scale transforms. The public functions choose a getter and
 * setter pair, in world or local space, and pass it to a generic value tween or to one of the
 * helpers above them for single axes, angles, added turns and paths. Punch and shake work
 * differently: they compute a list of scale offsets up front, which ScaleSwings then plays. The
 * transform is always the tween's target, which is what lets the closures dereference it without a
 * check.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/TweenState.h"

namespace Engine {

namespace {

using GetVector = Vec3 (Transform::*)() const;
using SetVector = void (Transform::*)(Vec3);

// Each step reads the whole vector afresh and replaces one component, so tweens of other axes, or
// other code, can move the rest at the same time.
Tween TweenAxis(Ref<Transform> transform, GetVector get, SetVector set, int axis, float end, float duration) {
    const auto setAxis = [=](float value) {
        Vec3 vector = ((*transform).*get)();
        vector[axis] = value;
        ((*transform).*set)(vector);
    };
    return TweenValue(
        transform, [=] { return ((*transform).*get)()[axis]; }, setAxis, end, duration);
}

// The start is worked out when the tween takes its first step, from the angles the transform has
// then.
Tween TweenAngles(Ref<Transform> transform, GetVector get, SetVector set, Vec3 end, float duration, RotateMode mode) {
    const auto start = [=] {
        Vec3 angles = ((*transform).*get)();
        if (mode == RotateMode::Shortest) {
            // Shifts the start by whole turns and leaves the end as given. From 350 to 10 the
            // difference is 20, so the start becomes -10 and the tween runs from -10 to 10 instead
            // of back through 180.
            for (int axis = 0; axis < 3; ++axis) angles[axis] = end[axis] - DeltaAngle(angles[axis], end[axis]);
        }
        return angles;
    };
    return TweenValue(
        transform, start, [=](Vec3 angles) { ((*transform).*set)(angles); }, end, duration);
}

/// Passes `turn` the rotation gained since the last step.
Tween TweenTurn(Ref<Transform> transform, Vec3 angles, float duration, std::function<void(Quat)> turn) {
    for (int axis = 0; axis < 3; ++axis) {
        // Keeps the sign and drops whole turns: 450 becomes 90 and -450 becomes -90, while exactly
        // 360 stays a full turn.
        if (std::abs(angles[axis]) > 360.f) angles[axis] = std::fmod(angles[axis], 360.f);
    }
    std::function<void(Vec3)> step = [turn = std::move(turn), last = Quat()](Vec3 reached) mutable {
        const Quat rotation = FromEuler(reached);
        // For unit quaternions the conjugate is the inverse, so this is the turn that leads from
        // the last rotation to the new one: going from 30 to 45 degrees about one axis passes on
        // 15. A loop that restarts passes on the turn back in the same way.
        turn(rotation * glm::conjugate(last));
        last = rotation;
    };
    return TweenFromTo(transform, Vec3(0.f), angles, duration, std::move(step));
}

// No resolution is passed, so curved paths use DEFAULT_PATH_RESOLUTION.
Tween TweenPoints(Ref<Transform> transform, GetVector get, SetVector set, std::vector<Vec3> points, float duration,
                  PathType type) {
    return TweenAlongPath(
        transform, [=] { return ((*transform).*get)(); }, [=](Vec3 point) { ((*transform).*set)(point); },
        std::move(points), duration, type);
}

/// Visits offsets from the starting scale, slowing into each, and comes back to that scale.
class ScaleSwings final : public TweenState {
public:
    ScaleSwings(Ref<Transform> transform, std::vector<Vec3> offsets, float duration)
        : TweenState(duration), m_Transform(transform), m_Offsets(std::move(offsets)) {
        // With a zero offset at both ends the first swing leaves from the starting scale and the
        // last one lands on it. Four offsets become six entries, and so five swings.
        m_Offsets.insert(m_Offsets.begin(), Vec3(0.f));
        m_Offsets.emplace_back(0.f);
        // Overall progress stays linear so that all swings take equally long; the easing is done
        // within each swing.
        ease = Ease::Linear;
    }

private:
    // Read at the first step and not in the constructor, so changes made during a delay are taken
    // into account.
    void Begin() override { m_Start = m_Transform->LocalScale(); }

    void Apply(float progress, int /*increments*/) override {
        const std::size_t swings = m_Offsets.size() - 1;
        const float position = Clamp01(progress) * static_cast<float>(swings);
        // At progress 1 the position equals the number of swings, and the limit keeps `swing + 1`
        // inside the list. With five swings, progress 0.5 gives position 2.5: swing 2, half way,
        // which out-quad turns into 0.75.
        const std::size_t swing = std::min(static_cast<std::size_t>(position), swings - 1);
        const float along = EvaluateEase(Ease::OutQuad, position - static_cast<float>(swing));
        m_Transform->SetLocalScale(m_Start + Lerp(m_Offsets[swing], m_Offsets[swing + 1], along));
    }

    Ref<Transform> m_Transform;
    std::vector<Vec3> m_Offsets;
    Vec3 m_Start;
};

/// `offset` is given the swing's number and a factor that falls from 1 towards 0.
Tween TweenSwings(Ref<Transform> transform, float duration, int vibrato, FunctionRef<Vec3(int, float)> offset) {
    // At least two swings, one out and one back, so there is at least one offset. A vibrato of 10
    // over 0.5 s gives 5 swings and 4 offsets, with factors 1, 0.8, 0.6 and 0.4.
    const int swings = std::max(TruncateToInt(static_cast<float>(vibrato) * duration), 2);
    std::vector<Vec3> offsets;
    for (int i = 0; i + 1 < swings; ++i) {
        offsets.push_back(offset(i, 1.f - static_cast<float>(i) / static_cast<float>(swings)));
    }
    return TweenState::Start(std::make_unique<ScaleSwings>(transform, std::move(offsets), duration), transform);
}

}  // namespace

Tween TweenMove(Ref<Transform> transform, Vec3 end, float duration) {
    return TweenProperty(transform, &Transform::Position, &Transform::SetPosition, end, duration);
}

Tween TweenMoveX(Ref<Transform> transform, float end, float duration) {
    return TweenAxis(transform, &Transform::Position, &Transform::SetPosition, 0, end, duration);
}

Tween TweenLocalMove(Ref<Transform> transform, Vec3 end, float duration) {
    return TweenProperty(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

Tween TweenLocalMoveY(Ref<Transform> transform, float end, float duration) {
    return TweenAxis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, end, duration);
}

Tween TweenAnchoredPosition(Ref<RectTransform> rect, Vec2 end, float duration) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration);
}

Tween TweenAnchoredPosition3D(Ref<RectTransform> rect, Vec3 end, float duration) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D, end,
                         duration);
}

Tween TweenScale(Ref<Transform> transform, Vec3 end, float duration) {
    // The cast names the setter that takes a Vec3, because TweenProperty deduces its types from
    // this pointer and can't do so from an overloaded name.
    return TweenProperty(transform, &Transform::LocalScale, static_cast<SetVector>(&Transform::SetLocalScale), end,
                         duration);
}

Tween TweenScale(Ref<Transform> transform, float end, float duration) {
    return TweenScale(transform, Vec3(end), duration);
}

Tween TweenRotate(Ref<Transform> transform, Vec3 endAngles, float duration, RotateMode mode) {
    return TweenAngles(transform, &Transform::EulerAngles, &Transform::SetEulerAngles, endAngles, duration, mode);
}

Tween TweenLocalRotate(Ref<Transform> transform, Vec3 endAngles, float duration, RotateMode mode) {
    return TweenAngles(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, endAngles, duration,
                       mode);
}

Tween TweenBlendableRotateBy(Ref<Transform> transform, Vec3 angles, float duration) {
    return TweenTurn(transform, angles, duration,
                     [transform](Quat turn) { transform->SetRotation(glm::normalize(turn * transform->Rotation())); });
}

Tween TweenBlendableLocalRotateBy(Ref<Transform> transform, Vec3 angles, float duration) {
    return TweenTurn(transform, angles, duration, [transform](Quat turn) {
        // Here the left factor turns about the parent's axes.
        transform->SetLocalRotation(glm::normalize(turn * transform->LocalRotation()));
    });
}

Tween TweenPath(Ref<Transform> transform, std::vector<Vec3> points, float duration, PathType type) {
    return TweenPoints(transform, &Transform::Position, &Transform::SetPosition, std::move(points), duration, type);
}

Tween TweenLocalPath(Ref<Transform> transform, std::vector<Vec3> points, float duration, PathType type) {
    return TweenPoints(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, std::move(points), duration,
                       type);
}

Tween TweenPunchScale(Ref<Transform> transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    // Capturing by reference works because TweenSwings calls this only before it returns and keeps
    // just the results.
    return TweenSwings(transform, duration, vibrato, [&](int swing, float left) {
        // Even swings go out along `punch`, odd ones the other way. With elasticity 0.5, swing 1
        // at factor 0.8 gives -0.4 times `punch`; with 0 the odd swings stop at the starting
        // scale.
        return punch * left * (swing % 2 == 0 ? 1.f : -Clamp01(elasticity));
    });
}

Tween TweenShakeScale(Ref<Transform> transform, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    float angle = Random().Range(0.f, 360.f);
    return TweenSwings(transform, duration, vibrato, [&](int /*swing*/, float left) {
        // The angle carries over from call to call, so each jump is measured from the one before:
        // half a turn, plus the random part.
        angle += 180.f + Random().Range(-randomness, randomness);
        // The offset turns about z, so only the x and y scale shake.
        return RotationZ(angle) * Vec3(fadeOut ? strength * left : strength, 0.f, 0.f);
    });
}

}  // namespace Engine
