/*
 * Ties two bodies with a soft Box2D distance joint that is made and tuned late. Changes mark the
 * springs stale, and World2D::Sync then calls Sync here once the bodies exist. The joint can go
 * with either body or be dropped by a setter; m_Joint is null then, and a later Sync makes it
 * again from the stored rest length.
 */
#include "engine/physics2d/SpringJoint2D.h"

#include <algorithm>

#include "engine/physics2d/World2D.h"

namespace Engine {

void SpringJoint2D::Describe(Fields<SpringJoint2D>& fields) {
    fields.Add("connectedBody", &SpringJoint2D::m_ConnectedBody);
    fields.Add("frequency", &SpringJoint2D::m_Frequency);
    fields.Add("dampingRatio", &SpringJoint2D::m_DampingRatio);
    fields.Add("maxStrain", &SpringJoint2D::m_MaxStrain);
}

void SpringJoint2D::SetConnectedBody(Ref<Rigidbody2D> body) {
    m_ConnectedBody = body;
    if (IsActiveAndEnabled()) Reconnect();
}

void SpringJoint2D::SetFrequency(float frequency) {
    m_Frequency = frequency;
    World2D::Get().MarkSpringsStale();
}

void SpringJoint2D::SetMaxStrain(float strain) {
    m_MaxStrain = strain;
    // The limits are set only when the joint is made, so it has to be made anew. The rest length
    // is kept.
    DestroyJoint();
    World2D::Get().MarkSpringsStale();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    m_DampingRatio = ratio;
    World2D::Get().MarkSpringsStale();
}

void SpringJoint2D::OnEnable() {
    World2D::Get().Add(*this);
    Reconnect();
}

void SpringJoint2D::OnDisable() {
    World2D::Get().Remove(*this);
    DestroyJoint();
}

void SpringJoint2D::Reconnect() {
    DestroyJoint();
    if (!m_ConnectedBody) return;
    if (const auto own = GetComponent<Rigidbody2D>()) {
        // Measures simulated positions, so the rest length does not depend on how far the
        // transforms are interpolated.
        m_Distance = glm::distance(own->Position(), m_ConnectedBody->Position());
    }
    World2D::Get().MarkSpringsStale();
}

void SpringJoint2D::DestroyJoint() {
    if (m_Joint) m_Joint->GetBodyA()->GetWorld()->DestroyJoint(std::exchange(m_Joint, nullptr));
}

void SpringJoint2D::Sync() {
    if (!m_Joint) {
        const auto own = GetComponent<Rigidbody2D>();
        // A body made later marks the springs stale through ApplyMass, which brings another try.
        // Box2D cannot join a body to itself.
        if (!own || !own->m_Body || !m_ConnectedBody || !m_ConnectedBody->m_Body || own == m_ConnectedBody) return;

        b2DistanceJointDef definition;
        definition.bodyA = own->m_Body;
        definition.bodyB = m_ConnectedBody->m_Body;
        // Kept above zero, since zero times an infinite strain would be no number.
        definition.length = std::max(m_Distance, b2_linearSlop);
        // With the limits closed around the length, the joint would be a rod.
        definition.minLength = std::max(definition.length * (1.f - m_MaxStrain), 0.f);
        // A rest length of 2 with a strain of 0.25 gives limits of 1.5 and 2.5; an infinite strain
        // gives 0 and b2_maxFloat.
        definition.maxLength = std::min(definition.length * (1.f + m_MaxStrain), b2_maxFloat);
        // Lets World2D::SayGoodbye find the spring from its joint.
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        m_Joint = static_cast<b2DistanceJoint*>(own->m_Body->GetWorld()->CreateJoint(&definition));
    }

    float stiffness = 0.f;
    float damping = 0.f;
    // Depends on the masses, so it is worked out on each call, not just for a new joint. Dynamic
    // bodies of mass 1 and 3 count as 0.75 together.
    b2LinearStiffness(stiffness, damping, m_Frequency, m_DampingRatio, m_Joint->GetBodyA(), m_Joint->GetBodyB());
    m_Joint->SetStiffness(stiffness);
    m_Joint->SetDamping(damping);
}

}  // namespace Engine
