#pragma once

#include <optional>

#include "engine/render/GlProgram.h"
#include "engine/render/Painter.h"
#include "engine/render/Shader.h"
#include "engine/render/View.h"

namespace Engine {

/// The attribute locations of every vertex stage.
enum VertexAttribute : GLuint {
    ATTRIBUTE_POSITION,
    ATTRIBUTE_UV,
    ATTRIBUTE_COLOR,
    ATTRIBUTE_EXTRA,
    ATTRIBUTE_NORMAL,
    ATTRIBUTE_TANGENT
};

/// One pass of a `Shader`: its code, its fixed state and, from its first use, its program.
class ShaderPass {
public:
    enum class Blend { Alpha, Premultiplied, Additive, Off };
    enum class Depth { Test, Write, Off };

    struct Source {
        std::string shared, vertex, fragment;
        Blend blend = Blend::Alpha;
        Depth depth = Depth::Test;
        bool cullsBack = false;
        std::vector<std::string> opaqueWhere;  ///< Properties; see `Shader`.
    };

    ShaderPass(const Shader& shader, std::string fileName, Source source);

    bool IsOpaque() const { return m_Source.depth == Depth::Write; }
    bool BlendsByAlpha() const { return m_Source.blend == Blend::Alpha && !IsOpaque(); }
    /// Compiles at the first call.
    bool IsUsable();
    /// Whether it reads normals or tangents, which batches do not carry.
    bool NeedsWholeMesh() { return IsUsable() && m_NeedsWholeMesh; }

    /// Whether it reads the time, so that it may look different in every frame. Compiles at the first call.
    bool ReadsTime() { return IsUsable() && m_Time >= 0; }

    /// Whether what it draws with the paint, whose material is not null, is opaque wherever the vertex colour and
    /// `textures` are, each sampled at the vertices' uv. False, with no textures, when it cannot be. `colorsWhite`
    /// tells whether the colours that "opaque-where" names are all white. `PaintOpacity` holds the rule whole.
    bool OpaqueWhere(const Paint& paint, std::vector<Texture*>& textures, bool& colorsWhite) const;
    /// Whether it has a vertex stage of its own, which may put the vertices elsewhere.
    bool HasOwnVertexStage() const { return !m_Source.vertex.empty(); }

    /// Sets all GL state for drawing with that paint, whose material is not null; `opaque` when every fragment drawn
    /// is, which then replaces what is behind it. False when the pass is not usable, and the program then ends after
    /// this frame with a failure: its compiler's complaint is logged already.
    bool Bind(const View& view, const Paint& paint, const Mat4& model, bool opaque = false);

private:
    struct Location {
        GLint value, texelSize;
    };

    void Compile();
    void BindState(const View& view, const Mat4& model, bool opaque) const;
    void BindProperties(const Paint& paint) const;
    void BindLighting(const Lighting& lighting) const;

    const Shader& m_Shader;
    std::string m_FileName;
    Source m_Source;
    std::optional<GlProgram> m_Program;
    bool m_NeedsWholeMesh = false;

    std::vector<Location> m_Locations;  ///< Of each of the shader's properties.
    GLint m_Model = -1, m_ViewProjection = -1, m_CameraPosition = -1, m_Time = -1;
    GLint m_LightDirection = -1, m_LightColor = -1, m_SkyColor = -1, m_GroundColor = -1;
    GLint m_ShadowMap = -1, m_WorldToShadow = -1, m_ShadowTexel = -1;
};

}  // namespace Engine
