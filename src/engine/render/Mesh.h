#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Primitives.h"

namespace Engine {

class MeshBuffers;

/// Triangles over shared vertices, in one or more submeshes. A triangle's front is the side from which its corners run
/// clockwise. Setters copy, and reuse their memory, so a mesh may be rewritten every frame. A list that is shorter than
/// the vertices reads as white or zero beyond its end.
///
/// As a data asset: {"type": "Mesh", "primitive": "Sphere", "segments": 24}, or lists of "vertices", "uvs", "colors"
/// and "triangles". The folder "meshes" has every primitive.
class Mesh final : public Asset {
public:
    static void Describe(Fields<Mesh>& fields);

    Mesh();
    ~Mesh() override;

    std::unique_ptr<Mesh> Clone() const;
    /// No vertices and one empty submesh.
    void Clear();

    int VertexCount() const { return static_cast<int>(m_Vertices.size()); }
    const std::vector<Vec3>& Vertices() const { return m_Vertices; }
    const std::vector<Color>& Colors() const { return m_Colors; }
    const std::vector<Vec3>& Normals() const { return m_Normals; }
    /// The direction of growing u; w is the sign that turns normal x tangent into the direction of growing v.
    const std::vector<Vec4>& Tangents() const { return m_Tangents; }

    /// For any vertex, whether or not the list reaches it.
    Vec2 UvAt(std::size_t i) const { return i < m_Uvs.size() ? m_Uvs[i] : Vec2(); }
    Color ColorAt(std::size_t i) const { return i < m_Colors.size() ? m_Colors[i] : Color::White(); }
    Vec3 NormalAt(std::size_t i) const { return i < m_Normals.size() ? m_Normals[i] : Vec3(); }
    Vec4 TangentAt(std::size_t i) const { return i < m_Tangents.size() ? m_Tangents[i] : Vec4(); }
    Vec4 ExtraAt(std::size_t i) const { return i < m_Extras.size() ? m_Extras[i] : Vec4(); }

    /// Also recalculates the bounds.
    void SetVertices(std::span<const Vec3> vertices);
    void SetUvs(std::span<const Vec2> uvs);
    void SetColors(std::span<const Color> colors);
    void SetNormals(std::span<const Vec3> normals);
    /// Free for the shader, which reads them as `a_Extra`.
    void SetExtras(std::span<const Vec4> extras);

    int SubmeshCount() const { return static_cast<int>(m_Submeshes.size()); }
    /// Raises `OutOfRangeError` below 1.
    void SetSubmeshCount(int count);
    /// Raises `OutOfRangeError`.
    const std::vector<int>& Triangles(int submesh = 0) const;
    /// Three indices each. Raises `ArgumentError` for a broken triple, and `OutOfRangeError` for an unknown submesh or
    /// vertex: set the vertices first.
    void SetTriangles(std::span<const int> indices, int submesh = 0);
    /// False while a triangle names a vertex that a later `SetVertices` took away. Such a mesh is not drawn.
    bool IsComplete() const { return m_VerticesNeeded <= VertexCount(); }

    /// Around the vertices, in local space.
    const Bounds& GetBounds() const { return m_Bounds; }
    /// Each vertex gets the mean, by area, of its triangles' normals.
    void RecalculateNormals();
    /// From the normals and the texture coordinates.
    void RecalculateTangents();

    /// Changes with every change of the mesh.
    std::uint32_t Version() const { return m_Version; }
    /// For the drawing code: the copy on the device, brought up to date.
    MeshBuffers& Buffers();

private:
    void BuildFromFields();
    void CheckSubmesh(int submesh) const;
    void CountVerticesNeeded();
    void RecalculateBounds();
    template <class T>
    void Replace(std::vector<T>& list, std::span<const T> values);

    std::vector<Vec3> m_Vertices;
    std::vector<Vec2> m_Uvs;
    std::vector<Color> m_Colors;
    std::vector<Vec3> m_Normals;
    std::vector<Vec4> m_Tangents;
    std::vector<Vec4> m_Extras;
    std::vector<std::vector<int>> m_Submeshes{1};
    Bounds m_Bounds;
    int m_VerticesNeeded = 0;
    std::uint32_t m_Version = 1;
    std::unique_ptr<MeshBuffers> m_Buffers;

    // As the file gives them.
    std::optional<Primitive> m_Primitive;
    std::optional<int> m_Segments;
    std::vector<int> m_StoredTriangles;
};

}  // namespace Engine
