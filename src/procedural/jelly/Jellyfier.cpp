#include "procedural/jelly/Jellyfier.h"

#include "engine/core/Time.h"
#include "engine/physics3d/Rigidbody3D.h"

namespace Kestrune::JellyPhysics {

using namespace Engine;

void Jellyfier::Describe(Fields<Jellyfier>& fields) {
    fields.Add("bounceSpeed", &Jellyfier::bounceSpeed);
    fields.Add("fallForce", &Jellyfier::fallForce);
    fields.Add("stiffness", &Jellyfier::stiffness);
    fields.Add("friction", &Jellyfier::friction);
}

void Jellyfier::OnCreate() {
    mesh = GetComponent<MeshFilter>()->OwnMesh();
}

void Jellyfier::GetVertices() {
    currentMeshVertices = mesh->Vertices();
    jellyVertices.clear();
    for (const Vec3& vertex : currentMeshVertices)
        jellyVertices.emplace_back(static_cast<int>(jellyVertices.size()), vertex, vertex, Vec3());
}

void Jellyfier::UpdateVertices() {
    if (jellyVertices.empty()) return;
    for (JellyVertex& vertex : jellyVertices) {
        vertex.UpdateVelocity(bounceSpeed);
        vertex.Settle(stiffness);
        vertex.SetCurrentVertexPosition(vertex.GetCurrentVertexPosition() +
                                        vertex.GetCurrentVelocity() * Time::DeltaTime());
        currentMeshVertices[vertex.Index()] = vertex.GetCurrentVertexPosition();
    }
    mesh->SetVertices(currentMeshVertices);
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
}

void Jellyfier::ApplyPressureToPoint(Vec3 point, float pressure) {
    for (JellyVertex& vertex : jellyVertices) vertex.ApplyPressureToVertex(GetTransform(), point, pressure);
}

void Jellyfier::OnCollisionEnter3D(const Collision3D& collision) {
    const Ref<Rigidbody3D> body = GetComponent<Rigidbody3D>();
    const Vec3 velocity = body ? body->Velocity() : Vec3();
    for (const ContactPoint3D& contact : collision.Contacts()) {
        ApplyPressureToPoint(contact.point * (1.f + friction), fallForce * (1.f + glm::dot(velocity, velocity)));
    }
}

}  // namespace Kestrune::JellyPhysics
