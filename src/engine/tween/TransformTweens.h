#pragma once

#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"

/// Ready-made tweens whose target is a transform. Durations are in seconds, angles in degrees.
namespace Engine {

Tween TweenMove(Ref<Transform> transform, Vec3 end, float duration);
Tween TweenMoveX(Ref<Transform> transform, float end, float duration);
Tween TweenLocalMove(Ref<Transform> transform, Vec3 end, float duration);
Tween TweenLocalMoveY(Ref<Transform> transform, float end, float duration);
Tween TweenAnchoredPosition(Ref<RectTransform> rect, Vec2 end, float duration);
Tween TweenAnchoredPosition3D(Ref<RectTransform> rect, Vec3 end, float duration);

/// The local scale. Both are tweens of a `Vec3`.
Tween TweenScale(Ref<Transform> transform, Vec3 end, float duration);
Tween TweenScale(Ref<Transform> transform, float end, float duration);

enum class RotateMode {
    Shortest,   ///< Each angle takes the shorter way round.
    Beyond360,  ///< From the present angles, in 0..360, to the given ones as they are.
};

Tween TweenRotate(Ref<Transform> transform, Vec3 endAngles, float duration, RotateMode mode = RotateMode::Shortest);
Tween TweenLocalRotate(Ref<Transform> transform, Vec3 endAngles, float duration,
                       RotateMode mode = RotateMode::Shortest);
/// Turns by these angles, at most one whole turn each, on top of whatever else turns the transform.
Tween TweenBlendableRotateBy(Ref<Transform> transform, Vec3 angles, float duration);
Tween TweenBlendableLocalRotateBy(Ref<Transform> transform, Vec3 angles, float duration);

Tween TweenPath(Ref<Transform> transform, std::vector<Vec3> points, float duration, PathType type = PathType::Linear);
Tween TweenLocalPath(Ref<Transform> transform, std::vector<Vec3> points, float duration,
                     PathType type = PathType::Linear);

/// Springs out by `punch` and swings back to rest. `vibrato` is in swings a second; `elasticity`, 0..1, is how far the
/// back swings pass the starting scale.
Tween TweenPunchScale(Ref<Transform> transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
/// Jumps about the starting scale by up to `strength` and ends on it. Each jump goes the opposite way to the last,
/// give or take `randomness` degrees.
Tween TweenShakeScale(Ref<Transform> transform, float duration, float strength, int vibrato = 10,
                      float randomness = 90.f, bool fadeOut = true);

}  // namespace Engine
