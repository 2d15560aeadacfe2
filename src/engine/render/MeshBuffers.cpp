/*
 * Copies vertices and indices into OpenGL buffers and draws ranges of them. An upload binds the
 * vertex array first, because that object records the attribute layout and the index buffer; a
 * draw then only has to bind it again. A mesh is sent when its version has changed, a batch at
 * each call.
 */
#include "engine/render/MeshBuffers.h"

#include "engine/render/Mesh.h"
#include "engine/render/ShaderPass.h"

namespace Engine {

namespace {

struct MeshVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
    Vec3 normal;
    Vec4 tangent;
    Vec4 extra;
};

template <class V>
void DescribeAttribute(VertexAttribute attribute, int count, std::size_t offset) {
    // Colours are sent as bytes and normalised, so 255 reads as 1 in the shader. The other
    // attributes are floats.
    const bool bytes = attribute == ATTRIBUTE_COLOR;
    glEnableVertexAttribArray(attribute);
    // Records the buffer bound at this moment, so the vertex buffer has to be bound before.
    glVertexAttribPointer(attribute, count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes, sizeof(V),
                          reinterpret_cast<const void*>(offset));
}

template <class V>
void UploadVertices(GLuint buffer, std::span<const V> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_DYNAMIC_DRAW);
    DescribeAttribute<V>(ATTRIBUTE_POSITION, 3, offsetof(V, position));
    DescribeAttribute<V>(ATTRIBUTE_UV, 2, offsetof(V, uv));
    DescribeAttribute<V>(ATTRIBUTE_COLOR, 4, offsetof(V, color));
    DescribeAttribute<V>(ATTRIBUTE_EXTRA, 4, offsetof(V, extra));
}

template <class Index>
void UploadIndices(GLuint buffer, std::span<const Index> indices) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

MeshBuffers::MeshBuffers() {
    Window::EnsureContext();
    glGenVertexArrays(1, &m_Layout);
    glGenBuffers(1, &m_Vertices);
    glGenBuffers(1, &m_Indices);
}

MeshBuffers::~MeshBuffers() {
    // GL calls need a context, which may be gone by now.
    if (!Window::HasContext()) return;
    glDeleteVertexArrays(1, &m_Layout);
    glDeleteBuffers(1, &m_Vertices);
    glDeleteBuffers(1, &m_Indices);
}

void MeshBuffers::Upload(const Mesh& mesh) {
    // The version is stored as it is compared. It starts at 0 and a mesh's at 1, so a new mesh's
    // first upload goes through. Only the number is compared, so one object must serve one mesh.
    if (std::exchange(m_MeshVersion, mesh.Version()) == mesh.Version()) return;

    static std::vector<MeshVertex> vertices;
    static std::vector<int> indices;
    vertices.clear();
    indices.clear();
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        vertices.push_back(
            {mesh.Vertices()[i], mesh.UvAt(i), mesh.ColorAt(i), mesh.NormalAt(i), mesh.TangentAt(i), mesh.ExtraAt(i)});
    }
    for (int i = 0; i < mesh.SubmeshCount(); ++i) {
        indices.insert(indices.end(), mesh.Triangles(i).begin(), mesh.Triangles(i).end());
    }

    glBindVertexArray(m_Layout);
    UploadVertices<MeshVertex>(m_Vertices, vertices);
    DescribeAttribute<MeshVertex>(ATTRIBUTE_NORMAL, 3, offsetof(MeshVertex, normal));
    DescribeAttribute<MeshVertex>(ATTRIBUTE_TANGENT, 4, offsetof(MeshVertex, tangent));
    UploadIndices<int>(m_Indices, indices);
}

void MeshBuffers::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    glBindVertexArray(m_Layout);
    UploadVertices(m_Vertices, vertices);
    UploadIndices(m_Indices, indices);
}

void MeshBuffers::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(m_Layout);
    // The last argument is a byte offset into the index buffer: index 6 starts at byte 24. A
    // submesh starts after the index counts of those before it.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace Engine
