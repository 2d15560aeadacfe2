/*
 * Builds simple shapes, each within a unit box about the origin, out of grids of cells.
 * BuildPrimitive chooses the grids, and a Builder gathers their vertices, normals, uvs and indices
 * in shared arrays and writes them to the mesh in one go. Each surface is a function from uv to a
 * point and its normal, so flat faces, spheres and cylinders share the same triangulation.
 */
#include "engine/render/Primitives.h"

#include "engine/core/Errors.h"
#include "engine/render/Mesh.h"

namespace Engine {

namespace {

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
};

/// Collects grids of cells, each laid over a surface by a function of its texture coordinates.
class Builder {
public:
    /// Seen from the front, u must run to the right and v up.
    void AddGrid(int columns, int rows, FunctionRef<SurfacePoint(Vec2)> surface) {
        // Indices count over the whole mesh, so each grid starts after the vertices of those
        // before it.
        const int first = static_cast<int>(m_Vertices.size());
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const SurfacePoint point = surface(m_Uvs.emplace_back(Vec2(column, row) / Vec2(columns, rows)));
                m_Vertices.push_back(point.position);
                m_Normals.push_back(point.normal);
                // The last row and column only close the cells before them, and start none.
                if (row == rows || column == columns) continue;
                // For a single cell, below is 0 and above is 2, giving triangles 0 2 3 and 0 3 1,
                // both clockwise from the front.
                const int below = first + column + row * (columns + 1), above = below + columns + 1;
                m_Indices.insert(m_Indices.end(), {below, above, above + 1, below, above + 1, below + 1});
            }
        }
    }

    void AddFace(int cells, Vec3 normal, Vec3 up, float offset) {
        // Normal -z with up +y gives right +x. The two must be perpendicular, or the face is
        // skewed.
        const Vec3 right = glm::cross(normal, up);
        AddGrid(cells, cells, [&](Vec2 uv) {
            return SurfacePoint{normal * offset + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal};
        });
    }

    /// Rounds the edges of a cube, and joins its faces.
    void RoundOff(float radius) {
        std::map<std::array<int, 3>, int> firstAt;
        for (int& index : m_Indices) {
            // Faces repeat the vertices along shared edges. Rounding to 1/4096 lets copies match
            // despite tiny float differences, and all triangles then use the first one, with its
            // uv.
            const Vec3i place = glm::round(m_Vertices[index] * 4096.f);
            index = firstAt.try_emplace({place.x, place.y, place.z}, index).first->second;
        }
        for (std::size_t i = 0; i < m_Vertices.size(); ++i) {
            // With radius 0.2 the core is a cube reaching 0.3. The corner at 0.5 on each axis is
            // pulled in to about 0.415, while the middle of a face stays put. The radius must be
            // above 0, or vertex and core coincide and leave no direction, and at most 0.5, or the
            // clamp limits cross.
            const Vec3 core = glm::clamp(m_Vertices[i], radius - 0.5f, 0.5f - radius);
            m_Normals[i] = Normalized(m_Vertices[i] - core);
            m_Vertices[i] = core + m_Normals[i] * radius;
        }
    }

    void WriteTo(Mesh& mesh) const {
        mesh.Clear();
        mesh.SetVertices(m_Vertices);
        mesh.SetUvs(m_Uvs);
        mesh.SetNormals(m_Normals);
        mesh.SetTriangles(m_Indices);
        // Tangents come last, since they are derived from the data set above.
        mesh.RecalculateTangents();
    }

private:
    std::vector<Vec3> m_Vertices, m_Normals;
    std::vector<Vec2> m_Uvs;
    std::vector<int> m_Indices;
};

constexpr float CORNER_RADIUS = 0.2f;
constexpr Vec3 RIGHT{1.f, 0.f, 0.f}, UP{0.f, 1.f, 0.f}, FORWARD{0.f, 0.f, 1.f};

/// The level direction that far around, starting at the back. Both ends give the very same numbers.
Vec3 Around(float fraction) {
    // The sine of a full turn is not exactly 0 in floats; fract takes 1 back to 0, so the seam
    // closes without a gap.
    const float angle = glm::fract(fraction) * 2.f * PI;
    return {-std::sin(angle), 0.f, std::cos(angle)};
}

void AddSphere(Builder& builder, int segments) {
    // Half as many rings as segments, rounded up, keeps cells about square at the equator: 32
    // gives 16.
    builder.AddGrid(segments, (segments + 1) / 2, [](Vec2 uv) {
        // Mirroring v makes the ring exactly 0 at both poles, where the sine of PI would leave a
        // small remainder.
        const float ring = std::sin(std::min(uv.y, 1.f - uv.y) * PI);
        const Vec3 normal = Around(uv.x) * ring - UP * std::cos(uv.y * PI);
        return SurfacePoint{normal / 2.f, normal};
    });
}

void AddCylinder(Builder& builder, int segments) {
    builder.AddGrid(segments, 1, [](Vec2 uv) {
        return SurfacePoint{Around(uv.x) / 2.f + UP * (uv.y - 0.5f), Around(uv.x)};
    });
    // The caps have vertices of their own with flat normals, which keeps the rim sharp. One edge
    // of the grid shrinks to the centre: the upper one on top, the lower one at the bottom, so
    // both face outwards.
    builder.AddGrid(segments, 1, [](Vec2 uv) { return SurfacePoint{(Around(uv.x) * (1.f - uv.y) + UP) / 2.f, UP}; });
    builder.AddGrid(segments, 1, [](Vec2 uv) { return SurfacePoint{(Around(uv.x) * uv.y - UP) / 2.f, -UP}; });
}

}  // namespace

void BuildPrimitive(Mesh& mesh, Primitive shape, std::optional<int> segments) {
    const bool round = shape == Primitive::Sphere || shape == Primitive::Cylinder;
    const int count = segments.value_or(round ? 32 : shape == Primitive::RoundedCube ? 12 : 1);
    // Thrown before the mesh is touched, so a refused call leaves its contents as they were. A
    // round shape needs three sides to enclose anything.
    if (count < (round ? 3 : 1)) throw OutOfRangeError("Too few segments for that shape.");

    Builder builder;
    switch (shape) {
        case Primitive::Quad: builder.AddFace(count, -FORWARD, UP, 0.f); break;
        case Primitive::Plane: builder.AddFace(count, UP, FORWARD, 0.f); break;
        case Primitive::Cube:
        case Primitive::RoundedCube:
            for (Vec3 normal : {RIGHT, -RIGHT, FORWARD, -FORWARD}) builder.AddFace(count, normal, UP, 0.5f);
            // Top and bottom need another up direction, as the cross product of UP with itself is
            // zero.
            for (Vec3 normal : {UP, -UP}) builder.AddFace(count, normal, FORWARD, 0.5f);
            if (shape == Primitive::RoundedCube) builder.RoundOff(CORNER_RADIUS);
            break;
        case Primitive::Sphere: AddSphere(builder, count); break;
        case Primitive::Cylinder: AddCylinder(builder, count); break;
    }
    builder.WriteTo(mesh);
}

}  // namespace Engine
