#pragma once

#include <cstdint>

namespace Engine {

/// Chooses the pixels per unit at which a label's glyphs are rasterized. At rest that is exactly the scale it is drawn
/// at, so each glyph pixel is a screen pixel. While the label grows or shrinks it is one of a few fixed steps, so that
/// an animation does not rasterize in every frame.
class RasterScale {
public:
    /// Call it each time the label is drawn. Returns whether `Value` has changed.
    bool Follow(float drawnScale, std::int64_t frame);

    float Value() const { return m_Value; }
    bool IsExact() const { return m_Exact; }

private:
    float m_Value = 0.f;
    bool m_Exact = true;
    float m_RestingScale = 0.f;
    std::int64_t m_RestsFrom = 0;
    std::int64_t m_LastFrame = -2;
};

}  // namespace Engine
