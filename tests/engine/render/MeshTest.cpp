/*
 * Checks the geometry of the built-in shapes by their enclosed volume and the direction of their
 * normals, then the normals and tangents computed for one triangle, and that bad triangle lists
 * are refused.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/render/Mesh.h"

using namespace Engine;

namespace {

TEST(Meshes, PrimitivesFaceOutwardAndEncloseTheirVolume) {
    const std::pair<Primitive, float> cases[] = {{Primitive::Cube, 1.f},
                                                 {Primitive::RoundedCube, 0.9f},
                                                 {Primitive::Sphere, PI / 6.f},
                                                 {Primitive::Cylinder, PI / 4.f}};
    for (const auto& [shape, expected] : cases) {
        Mesh mesh;
        BuildPrimitive(mesh, shape);
        const std::vector<int>& indices = mesh.Triangles();
        float volume = 0.f;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = mesh.Vertices()[indices[i]], b = mesh.Vertices()[indices[i + 1]],
                       c = mesh.Vertices()[indices[i + 2]];
            // Adds the signed volume of the tetrahedron between the triangle and the origin. Over
            // a closed surface these sum to its volume, and a triangle wound the wrong way
            // subtracts its share.
            volume += glm::dot(a, glm::cross(b, c)) / 6.f;
            EXPECT_GE(glm::dot(glm::cross(b - a, c - a), mesh.Normals()[indices[i]]), 0.f);
        }
        EXPECT_NEAR(volume, expected, 0.02f * expected);
    }
}

TEST(Meshes, NormalsAndTangentsFollowTheTrianglesAndTextureCoordinates) {
    Mesh mesh;
    // The edges are a thousandth long, so their cross product is about 1e-6 and must still be
    // normalised rather than taken for zero. The u coordinate falls as x grows, hence the tangent
    // along -x.
    mesh.SetVertices(std::array{Vec3(0, 0, 0), Vec3(0, 1e-3f, 0), Vec3(1e-3f, 0, 0)});
    mesh.SetUvs(std::array{Vec2(1, 0), Vec2(1, 1), Vec2(0, 0)});
    mesh.SetTriangles(std::array{0, 1, 2});
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    EXPECT_LT(glm::distance(mesh.Normals()[0], Vec3(0, 0, -1)), 1e-5f);
    EXPECT_LT(glm::distance(mesh.Tangents()[0], Vec4(-1, 0, 0, 1)), 1e-5f);

    EXPECT_THROW(mesh.SetTriangles(std::array{0, 1, 3}), OutOfRangeError);
    EXPECT_THROW(mesh.SetTriangles(std::array{0, 1}), ArgumentError);
}

}  // namespace
