/*
 * Gathers triangles, quads and small meshes into one list of world-space vertices and draws it
 * when something has to change. Each shape first passes through Continue, which flushes the batch
 * if the paint differs, and SetOpaque, which flushes it if the blending differs; only then are its
 * vertices appended. Begin or Resume must set the view beforehand, and End must follow, since
 * Resume drops whatever is still waiting.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderPass.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

/// Above this, a draw call of its own is cheaper than moving the mesh into the world every frame.
constexpr int MAX_BATCHED_VERTICES = 600;

std::unique_ptr<Batcher> s_Shared;

}  // namespace

Batcher& Batcher::Shared() {
    if (!s_Shared) s_Shared = std::make_unique<Batcher>();
    return *s_Shared;
}

void Batcher::ReleaseShared() {
    s_Shared.reset();
}

bool Batcher::DrawsOnProcessor() {
    static const bool onProcessor = [] {
        const char* chosen = std::getenv("KESTRUNE_DRAWS_ON");
        if (chosen && std::string_view(chosen) == "processor") return true;
        if (chosen && std::string_view(chosen) == "card") return false;
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string_view renderer = name ? name : "";
        return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
    }();
    return onProcessor;
}

void Batcher::Resume(const View& view) {
    m_View = view;
    m_OpacityRead = false;
    m_Vertices.clear();
    m_Indices.clear();
    glViewport(view.viewport.x, view.viewport.y, view.viewport.width, view.viewport.height);
}

void Batcher::Begin(const View& view, std::optional<Color> background) {
    Resume(view);
    if (!background && !view.usesDepth) return;

    // glClear ignores the viewport but obeys the scissor box and the depth mask. Clip sets the box
    // to the whole viewport, yet turns the test off for want of a clip, so it is turned on again
    // here.
    Clip({});
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (background) glClearColor(background->r, background->g, background->b, background->a);
    glClear((background ? GL_COLOR_BUFFER_BIT : 0) | (view.usesDepth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Batcher::End() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
}

void Batcher::Triangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                        const Mat4* toWorld) {
    if (indices.empty()) return;
    Continue(paint);
    // IsOpaque looks at m_Paint, so it must follow Continue. Either step may flush and empty the
    // lists, so the first index is taken after both.
    SetOpaque(IsOpaque(vertices));
    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    for (std::uint32_t index : indices) m_Indices.push_back(first + index);
    Append(vertices, toWorld);
}

void Batcher::Quads(const Paint& paint, std::span<const Vertex> vertices, const Mat4* toWorld) {
    if (vertices.empty()) return;
    Continue(paint);
    // Opacity is judged quad by quad, so one call may be split over several batches. With 8
    // vertices waiting, a quad adds the indices 8, 9, 10 and 8, 10, 11. Up to three vertices left
    // over at the end are ignored.
    for (std::size_t quad = 0; quad + 4 <= vertices.size(); quad += 4) {
        const std::span<const Vertex> corners = vertices.subspan(quad, 4);
        SetOpaque(IsOpaque(corners));
        const auto i = static_cast<std::uint32_t>(m_Vertices.size());
        m_Indices.insert(m_Indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
        Append(corners, toWorld);
    }
}

void Batcher::Submesh(const Paint& paint, Mesh& mesh, int submesh, const Mat4& toWorld) {
    const std::size_t count = mesh.Triangles(submesh).size();
    if (count == 0 || !mesh.IsComplete()) return;

    ShaderPass& pass = (paint.material ? *paint.material : Material::Default()).GetShader().Pass(m_View.pass);
    Continue(paint);
    SetOpaque(false);
    if (mesh.VertexCount() <= MAX_BATCHED_VERTICES && !pass.NeedsWholeMesh()) {
        AppendSubmesh(paint, mesh, submesh, toWorld);
        if (pass.BlendsByAlpha()) m_Smoother.AddFringe(m_Vertices, m_Indices, m_Indices.size() - count, *this);
        return;
    }
    // The mesh is drawn from its own buffers. What is waiting goes first, to keep the painting
    // order, and the submesh starts after the indices of those before it.
    Flush();
    std::size_t first = 0;
    for (int i = 0; i < submesh; ++i) first += mesh.Triangles(i).size();
    Draw(mesh.Buffers(), first, count, toWorld);
}

void Batcher::AppendSubmesh(const Paint& paint, const Mesh& mesh, int submesh, const Mat4& toWorld) {
    const std::uint32_t first = Continue(paint);
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        m_Vertices.push_back({toWorld * Vec4(mesh.Vertices()[i], 1.f), mesh.UvAt(i), mesh.ColorAt(i), mesh.ExtraAt(i)});
    }
    const std::vector<int>& indices = mesh.Triangles(submesh);
    for (int index : indices) m_Indices.push_back(first + index);
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.f;
    // Mirroring turns the winding of triangles around. Reversing the new indices turns it back: a,
    // b, c, d, e, f becomes f, e, d, c, b, a.
    if (mirrored) std::reverse(m_Indices.end() - std::ssize(indices), m_Indices.end());
}

std::uint32_t Batcher::Continue(const Paint& paint) {
    static const PropertyBlock NO_PROPERTIES;
    const PropertyBlock& properties = paint.properties ? *paint.properties : NO_PROPERTIES;
    Material* material = paint.material ? paint.material : &Material::Default();
    if (material != m_Paint.material || paint.texture != m_Paint.texture || paint.clip != m_Paint.clip ||
        properties != m_Properties) {
        // The waiting batch still needs the old paint, so it is drawn before the paint is
        // replaced. The properties are kept as a copy, so that the batch does not depend on the
        // caller's block by the time it is flushed.
        Flush();
        m_Properties = properties;
        m_Paint = {material, paint.texture, &m_Properties, paint.clip};
        m_OpacityRead = false;
    }
    return static_cast<std::uint32_t>(m_Vertices.size());
}

bool Batcher::IsOpaque(std::span<const Vertex> vertices) {
    if (m_View.usesDepth || !DrawsOnProcessor()) return false;
    if (!std::exchange(m_OpacityRead, true)) m_Opacity.Read(m_Paint, m_View.pass);
    return m_Opacity.IsOpaque(vertices);
}

void Batcher::SetOpaque(bool opaque) {
    if (opaque == m_Opaque) return;
    Flush();
    m_Opaque = opaque;
}

void Batcher::Append(std::span<const Vertex> vertices, const Mat4* toWorld) {
    const auto added = m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    if (!toWorld) return;
    for (Vertex& vertex : std::span(added, m_Vertices.end())) vertex.position = *toWorld * Vec4(vertex.position, 1.f);
}

void Batcher::Flush() {
    if (m_Indices.empty()) return;
    m_Buffers.Upload(m_Vertices, m_Indices);
    const std::size_t count = m_Indices.size();
    m_Vertices.clear();
    m_Indices.clear();
    // The vertices are in world space already, hence the identity.
    Draw(m_Buffers, 0, count, Mat4(1.f));
}

void Batcher::Draw(const MeshBuffers& buffers, std::size_t firstIndex, std::size_t indexCount, const Mat4& model) {
    if (!m_Paint.material->GetShader().Pass(m_View.pass).Bind(m_View, m_Paint, model, m_Opaque)) return;
    Clip(m_Paint.clip);
    buffers.Draw(firstIndex, indexCount);
    ++m_DrawCalls;
}

void Batcher::Clip(const std::optional<Rect>& clip) const {
    Vec2i min = m_View.viewport.Min(), max = min + m_View.viewport.Size();
    if (clip) {
        const auto inside = [&](Vec2 point) {
            return glm::clamp(Vec2i(RoundToInt(point.x), RoundToInt(point.y)), min, max);
        };
        // Both corners are computed before either is assigned, since the lambda clamps to min and
        // max themselves. In a viewport of 100x50 at the origin, a clip from (-10, 10.4) to (200,
        // 30.6) becomes (0, 10) to (100, 31).
        std::tie(min, max) = std::pair(inside(clip->Min()), inside(clip->Max()));
    }
    clip ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    // An inverted clip would give a negative size, which glScissor rejects as an error.
    glScissor(min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));
}

}  // namespace Engine
