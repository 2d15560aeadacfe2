/*
 * Judges whether drawn vertices hide what is behind them, and whether they do so in one colour.
 * Read comes first and keeps what the shader pass reports about a paint; IsOpaque and PlainColor
 * then test vertices against it. Before Read both answer no.
 */
#include "engine/render/PaintOpacity.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/ShaderPass.h"

namespace Engine {

void PaintOpacity::Read(const Paint& paint, int pass) {
    m_MayBeOpaque = paint.material->GetShader().Pass(pass).OpaqueWhere(paint, m_Textures, m_ColorsWhite);
}

bool PaintOpacity::IsOpaque(std::span<const Vertex> vertices) const {
    if (!m_MayBeOpaque || vertices.empty()) return false;
    // The textures are asked about one box around all the uvs, which may be larger than the area
    // the triangles sample.
    Vec2 uvMin = vertices.front().uv, uvMax = uvMin;
    for (const Vertex& vertex : vertices) {
        if (vertex.color.a != 255) return false;
        uvMin = glm::min(uvMin, vertex.uv);
        uvMax = glm::max(uvMax, vertex.uv);
    }
    return std::ranges::all_of(m_Textures,
                               [&](Texture* texture) { return texture->IsOpaqueWhereSampled(uvMin, uvMax); });
}

std::optional<Color32> PaintOpacity::PlainColor(std::span<const Vertex> vertices, const TextureRegion& white) const {
    // IsOpaque also refuses an empty span, which makes the calls of front() below valid.
    if (!m_ColorsWhite || !IsOpaque(vertices)) return {};
    // The white texture is asked for last, since making it takes an instance id, from which particle systems seed.
    const auto sampledWhite = [&](const Texture* texture) {
        // Sharing the atlas texture is not enough: every uv must be exactly the region's minimum
        // corner, so that interpolation between the vertices stays on it.
        if (texture == white.texture.Get())
            return std::ranges::all_of(vertices, [&](const Vertex& vertex) { return vertex.uv == white.uv.Min(); });
        return texture == &Texture::White();
    };
    const auto likeFirst = [&](const Vertex& vertex) { return vertex.color == vertices.front().color; };
    if (!std::ranges::all_of(m_Textures, sampledWhite) || !std::ranges::all_of(vertices, likeFirst)) return {};
    return vertices.front().color;
}

}  // namespace Engine
