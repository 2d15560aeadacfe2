#pragma once

#include "engine/scene/Transform.h"

namespace Kestrune::Widgets {

/// Walks towards a target at an even speed. Of the three modes that limit the axes, the first one set counts; without
/// any, it also turns as the target does.
class SmoothFollow : public Engine::Component {
public:
    static void Describe(Engine::Fields<SmoothFollow>& fields);

    void SetTarget(Engine::Ref<Engine::Transform> target) { m_Target = target; }
    /// Units a second.
    float SmoothPosition() const { return m_SmoothPosition; }
    void SetSmoothPosition(float speed) { m_SmoothPosition = speed; }
    /// The part of the remaining turn that each frame makes.
    float SmoothRotation() const { return m_SmoothRotation; }
    void SetSmoothRotation(float fraction) { m_SmoothRotation = fraction; }
    /// To the world's origin, unturned.
    void ResetPosition();

private:
    void OnUpdate() override;

    Engine::Ref<Engine::Transform> m_Target;
    float m_SmoothPosition = 0.125f;
    float m_SmoothRotation = 0.125f;
    Engine::Vec3 m_Offset;
    bool m_Follow_X_and_Z = false;
    bool m_OnlyX = false;
    bool m_OnlyY = false;
};

}  // namespace Kestrune::Widgets
