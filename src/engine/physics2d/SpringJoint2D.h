#pragma once

#include "engine/physics2d/Rigidbody2D.h"

class b2DistanceJoint;

namespace Engine {

/// A spring from the origin of its object's body to that of another. The two do not collide with each other.
///
/// Its rest length is the distance between them when it is enabled or connected, whatever it was before. It has no
/// effect while either body is missing or switched off.
class SpringJoint2D final : public Component {
public:
    static void Describe(Fields<SpringJoint2D>& fields);

    void SetConnectedBody(Ref<Rigidbody2D> body);

    /// Swings a second. Keep it under half the step rate.
    float Frequency() const { return m_Frequency; }
    void SetFrequency(float frequency);
    /// 0 swings for ever, 1 just fails to overshoot.
    void SetDampingRatio(float ratio);
    /// By what fraction of its rest length it can be stretched or squeezed at most. Without limit unless set.
    void SetMaxStrain(float strain);

private:
    friend class World2D;

    void OnEnable() override;
    void OnDisable() override;

    void Reconnect();
    void DestroyJoint();
    void Sync();

    Ref<Rigidbody2D> m_ConnectedBody;
    float m_Frequency = 1.f;
    float m_DampingRatio = 0.f;

    float m_MaxStrain = std::numeric_limits<float>::infinity();
    float m_Distance = 0.f;
    b2DistanceJoint* m_Joint = nullptr;
};

}  // namespace Engine
