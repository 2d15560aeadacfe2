/*
 * Damps the four components of a rotation one by one, then restores unit length.
 */
#include "foundation/core/QuaternionExtensions.h"

#include "engine/core/Time.h"

namespace QuaternionExtensions {

using namespace Engine;

Quat SmoothDamp(Quat rot, Quat target, Vec4& deriv, float time) {
    if (Time::DeltaTime() <= 0.f) return rot;
    // A quaternion and its negative are the same rotation; the nearer one gives the shorter way.
    if (glm::dot(rot, target) <= 0.f) target = -target;

    Vec4 next(rot.x, rot.y, rot.z, rot.w);
    const Vec4 goal(target.x, target.y, target.z, target.w);
    for (int i = 0; i < 4; ++i) next[i] = Engine::SmoothDamp(next[i], goal[i], deriv[i], time, Time::DeltaTime());

    next = glm::normalize(next);
    // Removes the velocity's part along the rotation, which could only change its length.
    deriv -= next * glm::dot(deriv, next);
    return {next.w, next.x, next.y, next.z};
}

}  // namespace QuaternionExtensions
