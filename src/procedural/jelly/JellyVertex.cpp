#include "procedural/jelly/JellyVertex.h"

#include "engine/core/Time.h"

namespace Kestrune::JellyPhysics {

using namespace Engine;

void JellyVertex::UpdateVelocity(float bounceSpeed) {
    currentVelocity -= GetCurrentDisplacement() * bounceSpeed * Time::DeltaTime();
}

void JellyVertex::Settle(float stiffness) {
    currentVelocity *= 1.f - stiffness * Time::DeltaTime();
}

void JellyVertex::ApplyPressureToVertex(const Transform& transform, Vec3 position, float pressure) {
    const Vec3 away = currentVertexPosition - transform.InverseTransformPoint(position);
    currentVelocity += Normalized(away) * pressure / (1.f + glm::dot(away, away)) * Time::DeltaTime();
}

}  // namespace Kestrune::JellyPhysics
