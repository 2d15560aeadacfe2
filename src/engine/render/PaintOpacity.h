#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"

namespace Engine {

/// The one rule for what a paint hides, read from what is drawn: the "opaque-where" of its shader's pass (see
/// `Shader`), the colours and textures that it names, from the paint's properties or else the material, and the vertex
/// colours. The batcher draws what it finds opaque without blending; the frame record leaves out what an opaque quad
/// over a whole view hides, and clears the view to the colour of a plain one.
class PaintOpacity {
public:
    /// For drawing with the paint, whose material is not null, in that pass of its shader.
    void Read(const Paint& paint, int pass);
    /// Whether anything drawn with the paint may be opaque.
    bool MayBeOpaque() const { return m_MayBeOpaque; }
    /// Whether these vertices, drawn with the paint, replace what is behind them wherever they land.
    bool IsOpaque(std::span<const Vertex> vertices) const;
    /// The colour that these opaque vertices paint when it is one: that of all of them, with every colour that the
    /// pass names white and every texture sampled at a white texel, such as those of `white`, the atlas's region.
    std::optional<Color32> PlainColor(std::span<const Vertex> vertices, const TextureRegion& white) const;

private:
    bool m_MayBeOpaque = false;
    bool m_ColorsWhite = false;  ///< Those that the pass names.
    std::vector<Texture*> m_Textures;
};

}  // namespace Engine
