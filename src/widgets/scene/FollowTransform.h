#pragma once

#include "engine/scene/Transform.h"
#include "foundation/core/BuildEnums.h"

namespace Kestrune::Widgets {

/// Follows a target's position and rotation with an offset, smoothly, in the update phase of its choice. A target that
/// the scene gives is followed from where the two stand.
class FollowTransform : public Engine::Component {
public:
    static void Describe(Engine::Fields<FollowTransform>& fields);

    Engine::Ref<Engine::Transform> Target() const { return m_Target; }
    /// With `useCurrentOffset` the offsets become what separates the two now.
    void SetTarget(Engine::Ref<Engine::Transform> target, bool useCurrentOffset = true);

    /// It turns with the target.
    Engine::Vec3 OffsetPosition() const { return m_OffsetPosition; }
    void SetOffsetPosition(Engine::Vec3 position) { m_OffsetPosition = position; }
    void SetOffsetRotation(Engine::Vec3 eulerAngles) { m_OffsetRotation = eulerAngles; }
    void SetOffsetRotation(Engine::Quat rotation) { m_OffsetRotation = Engine::ToEuler(rotation); }

    /// On an axis that does not follow, the target counts as standing where it was when it was set.
    void SetFollow(bool x, bool y, bool z) { m_FollowXYZ = {x, y, z}; }
    void SetFollowX(bool follow) { m_FollowXYZ.x = follow; }
    void SetFollowY(bool follow) { m_FollowXYZ.y = follow; }
    void SetFollowZ(bool follow) { m_FollowXYZ.z = follow; }

    /// About how many seconds it takes to catch up.
    float SmoothPosition() const { return m_SmoothPosition; }
    void SetSmoothPosition(float seconds) { m_SmoothPosition = seconds; }
    float SmoothRotation() const { return m_SmoothRotation; }
    void SetSmoothRotation(float seconds) { m_SmoothRotation = seconds; }

    /// Acts only for `UpdateType::Manual`.
    void ManualUpdate() { Follow(UpdateType::Manual); }

private:
    using UpdateType = Core::Commons::UpdateType;

    struct Axes {
        static void Describe(Engine::Fields<Axes>& fields);

        bool x = true, y = true, z = true;
    };

    void OnCreate() override { SetTarget(m_Target); }
    void OnFixedUpdate() override { Follow(UpdateType::Fixed); }
    void OnUpdate() override { Follow(UpdateType::Normal); }
    void OnLateUpdate() override { Follow(UpdateType::Late); }
    void Follow(UpdateType phase);

    Engine::Ref<Engine::Transform> m_Target;
    UpdateType m_UpdateType = UpdateType::Late;
    Axes m_FollowXYZ;
    float m_SmoothPosition = 0.f;
    float m_SmoothRotation = 0.f;
    Engine::Vec3 m_OffsetPosition;
    Engine::Vec3 m_OffsetRotation;
    Engine::Vec3 m_OffsetDivider{1.f};  ///< Divides the target's position: 2 follows half-way.

    Engine::Vec3 m_ReferencePosition;
    Engine::Vec3 m_CurrentMoveVelocity;
    Engine::Vec4 m_CurrentAngularVelocity;
};

}  // namespace Kestrune::Widgets
