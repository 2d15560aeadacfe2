/*
 * Turns the shared mesh into a solver shape: a convex hull on a body, otherwise the triangles
 * themselves. Both builders copy the scaled vertices, so setting even the same mesh again rebuilds
 * the shape. A mesh that is absent, empty or incomplete gives none.
 */
#include "engine/physics3d/MeshCollider3D.h"

#include "engine/physics3d/World3D.h"
#include "engine/render/Mesh.h"

namespace Engine {

namespace {

// The solver pads a hull by its margin, and its default is wider than this.
constexpr float HULL_MARGIN = 0.005f;

/// The solver's shape only points at its triangles; this one owns them.
class TriangleShape final : public btBvhTriangleMeshShape {
public:
    // The base is initialised before the member, so it reads the pointer before ownership moves.
    explicit TriangleShape(std::unique_ptr<btTriangleMesh> triangles)
        : btBvhTriangleMeshShape(triangles.get(), false), m_Triangles(std::move(triangles)) {}

private:
    std::unique_ptr<btTriangleMesh> m_Triangles;
};

std::unique_ptr<btCollisionShape> BuildHull(const Mesh& mesh, Vec3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    // `false` puts off the bounding box, which is computed once below, after the margin it
    // includes is set.
    for (Vec3 vertex : mesh.Vertices()) hull->addPoint(ToBullet(vertex * scale), false);
    hull->optimizeConvexHull();
    hull->setMargin(HULL_MARGIN);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> BuildTriangles(const Mesh& mesh, Vec3 scale) {
    auto triangles = std::make_unique<btTriangleMesh>();
    // An odd number of negative axes turns triangles inside out. At scale (-1, 1, 1) the corners
    // are taken as 0, 2, 1, which keeps the front outside.
    const bool mirrored = scale.x * scale.y * scale.z < 0.f;
    for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
        const std::vector<int>& indices = mesh.Triangles(submesh);
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](int k) { return ToBullet(mesh.Vertices()[indices[i + k]] * scale); };
            const btVector3 a = corner(0), b = corner(mirrored ? 2 : 1), c = corner(mirrored ? 1 : 2);
            // A triangle without area has no normal, so it is left out.
            if ((b - a).cross(c - a).length2() > 0.f) triangles->addTriangle(a, b, c);
        }
    }
    if (triangles->getNumTriangles() == 0) return nullptr;
    return std::make_unique<TriangleShape>(std::move(triangles));
}

}  // namespace

void MeshCollider3D::Describe(Fields<MeshCollider3D>& fields) {
    fields.Inherit<Collider3D>();
    fields.Add("mesh", &MeshCollider3D::m_Mesh);
}

void MeshCollider3D::SetSharedMesh(Ref<Mesh> mesh) {
    m_Mesh = mesh;
    RebuildShape();
}

std::unique_ptr<btCollisionShape> MeshCollider3D::BuildShape(Vec3 scale, bool onBody) {
    if (!m_Mesh || m_Mesh->VertexCount() == 0 || !m_Mesh->IsComplete()) return nullptr;
    return onBody ? BuildHull(*m_Mesh, scale) : BuildTriangles(*m_Mesh, scale);
}

}  // namespace Engine
