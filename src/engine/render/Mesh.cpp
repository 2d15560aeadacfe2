/*
 * Keeps a mesh's vertex lists and triangles in memory and derives bounds, normals and tangents
 * from them. The list setters share one replacing step that raises the version, and the device
 * copy is refreshed when it holds a different version. Triangles are checked against the vertices
 * when set, but the vertices may shrink later, so a count of the vertices needed tells whether the
 * mesh is still complete.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/render/MeshBuffers.h"

namespace Engine {

namespace {

template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
    if (!mesh.IsComplete()) throw InvalidOperationError("The mesh's triangles name vertices that it no longer has.");
    for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
        const std::vector<int>& indices = mesh.Triangles(submesh);
        for (std::size_t i = 0; i < indices.size(); i += 3) visit(indices[i], indices[i + 1], indices[i + 2]);
    }
}

/// Unlike `Normalized`, it keeps the direction of the tiny sums that small triangles give.
Vec3 DirectionOf(Vec3 v) {
    const float length = glm::length(v);
    return length > 0.f ? v / length : Vec3();
}

}  // namespace

void Mesh::Describe(Fields<Mesh>& fields) {
    fields.Add("primitive", &Mesh::m_Primitive);
    fields.Add("segments", &Mesh::m_Segments);
    fields.Add("vertices", &Mesh::m_Vertices);
    fields.Add("uvs", &Mesh::m_Uvs);
    fields.Add("colors", &Mesh::m_Colors);
    fields.Add("triangles", &Mesh::m_StoredTriangles);
    fields.AfterLoad(&Mesh::BuildFromFields);
}

Mesh::Mesh() = default;
// Defined here because the header only declares `MeshBuffers`, and the unique_ptr needs the whole
// type to delete it.
Mesh::~Mesh() = default;

void Mesh::BuildFromFields() {
    if (m_Primitive) return BuildPrimitive(*this, *m_Primitive, m_Segments);
    // The vertices were loaded straight into their list, so the bounds are still to be found.
    // Tangents come last because they read the normals.
    SetTriangles(m_StoredTriangles);
    RecalculateBounds();
    RecalculateNormals();
    RecalculateTangents();
}

std::unique_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_unique<Mesh>();
    copy->SetName(Name());
    copy->SetVertices(m_Vertices);
    copy->m_Uvs = m_Uvs;
    copy->m_Colors = m_Colors;
    copy->m_Normals = m_Normals;
    copy->m_Tangents = m_Tangents;
    copy->m_Extras = m_Extras;
    copy->m_Submeshes = m_Submeshes;
    copy->m_VerticesNeeded = m_VerticesNeeded;
    return copy;
}

void Mesh::Clear() {
    // Raises the version, which also covers the lists cleared directly below. Triangles then go
    // before the vertices, so that none names a missing vertex in between.
    SetSubmeshCount(1);
    SetTriangles({});
    SetVertices({});
    m_Uvs.clear();
    m_Colors.clear();
    m_Normals.clear();
    m_Tangents.clear();
    m_Extras.clear();
}

template <class T>
void Mesh::Replace(std::vector<T>& list, std::span<const T> values) {
    // The caller may pass the mesh's own list or its beginning, and a vector must not be assigned
    // from its own elements. Cutting it to length does the same: passing the first 3 of 10
    // vertices leaves those 3.
    if (values.data() == list.data()) {
        list.resize(values.size());
    } else if (std::ranges::equal(list, values)) {
        // A mesh rewritten every frame to what it was keeps its version, so that a still picture is not drawn again.
        return;
    } else {
        list.assign(values.begin(), values.end());
    }
    ++m_Version;
}

void Mesh::SetVertices(std::span<const Vec3> vertices) {
    Replace(m_Vertices, vertices);
    RecalculateBounds();
}

void Mesh::SetUvs(std::span<const Vec2> uvs) {
    Replace(m_Uvs, uvs);
}

void Mesh::SetColors(std::span<const Color> colors) {
    Replace(m_Colors, colors);
}

void Mesh::SetNormals(std::span<const Vec3> normals) {
    Replace(m_Normals, normals);
}

void Mesh::SetExtras(std::span<const Vec4> extras) {
    Replace(m_Extras, extras);
}

void Mesh::SetSubmeshCount(int count) {
    if (count < 1) throw OutOfRangeError("A mesh has at least one submesh.");
    m_Submeshes.resize(count);
    CountVerticesNeeded();
    ++m_Version;
}

void Mesh::CheckSubmesh(int submesh) const {
    if (submesh < 0 || submesh >= SubmeshCount())
        throw OutOfRangeError(fmt::format("There is no submesh {}.", submesh));
}

const std::vector<int>& Mesh::Triangles(int submesh) const {
    CheckSubmesh(submesh);
    return m_Submeshes[submesh];
}

void Mesh::SetTriangles(std::span<const int> indices, int submesh) {
    CheckSubmesh(submesh);
    if (indices.size() % 3 != 0) throw ArgumentError("Triangles take three indices each.");
    // All indices are checked before the list is replaced, so a refused call leaves the mesh as it
    // was.
    for (int index : indices) {
        if (index < 0 || index >= VertexCount()) throw OutOfRangeError(fmt::format("There is no vertex {}.", index));
    }
    Replace(m_Submeshes[submesh], indices);
    CountVerticesNeeded();
}

void Mesh::CountVerticesNeeded() {
    // Counted afresh over all submeshes, since a list that was replaced may have held the highest
    // index. The triangles 0 1 2 and 2 1 3 need 4 vertices.
    m_VerticesNeeded = 0;
    for (const std::vector<int>& indices : m_Submeshes) {
        for (int index : indices) m_VerticesNeeded = std::max(m_VerticesNeeded, index + 1);
    }
}

void Mesh::RecalculateBounds() {
    m_Bounds = m_Vertices.empty() ? Bounds() : Bounds{m_Vertices[0], m_Vertices[0]};
    for (Vec3 vertex : m_Vertices) m_Bounds.Encapsulate(vertex);
}

void Mesh::RecalculateNormals() {
    m_Normals.assign(m_Vertices.size(), Vec3());
    ForEachTriangle(*this, [&](int a, int b, int c) {
        // The cross product is twice the triangle's area long, so a plain sum weighs by area:
        // corners (0,0,0), (0,2,0) and (2,0,0) add (0,0,-4). A vertex in no triangle keeps a zero
        // normal.
        const Vec3 normal = glm::cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
        for (int corner : {a, b, c}) m_Normals[corner] += normal;
    });
    for (Vec3& normal : m_Normals) normal = DirectionOf(normal);
    ++m_Version;
}

void Mesh::RecalculateTangents() {
    // While summing, w collects the evidence for the sign.
    m_Tangents.assign(m_Vertices.size(), Vec4());
    ForEachTriangle(*this, [&](int a, int b, int c) {
        const Vec3 toB = m_Vertices[b] - m_Vertices[a], toC = m_Vertices[c] - m_Vertices[a];
        const Vec2 uvB = UvAt(b) - UvAt(a), uvC = UvAt(c) - UvAt(a);
        // Negative where the texture is mirrored, which turns both directions below back towards
        // growing u and v. Using the sign instead of dividing by the determinant avoids a division
        // by zero for triangles without texture area.
        const float orientation = Sign(uvB.x * uvC.y - uvC.x * uvB.y);
        const Vec3 alongU = (toB * uvC.y - toC * uvB.y) * orientation;
        const Vec3 alongV = (toC * uvB.x - toB * uvC.x) * orientation;
        for (int corner : {a, b, c})
            m_Tangents[corner] += Vec4(alongU, glm::dot(glm::cross(NormalAt(corner), alongU), alongV));
    });
    for (std::size_t i = 0; i < m_Tangents.size(); ++i) {
        // Taking out the part along the normal leaves a tangent at right angles to it.
        const Vec3 sum = m_Tangents[i], normal = NormalAt(i);
        m_Tangents[i] = {DirectionOf(sum - normal * glm::dot(normal, sum)), Sign(m_Tangents[i].w)};
    }
    ++m_Version;
}

MeshBuffers& Mesh::Buffers() {
    // Made at first use, because creating the buffers needs a graphics context.
    if (!m_Buffers) m_Buffers = std::make_unique<MeshBuffers>();
    m_Buffers->Upload(*this);
    return *m_Buffers;
}

}  // namespace Engine
