#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {

/// Which pixels of a picture are fully opaque, a bit each, so that a block can be asked about without its pixels.
class OpacityMap {
public:
    explicit OpacityMap(Vec2i size = {});

    /// From the pixels of the block, row by row from the bottom. The block lies inside.
    void Set(PixelRect block, std::span<const Color32> pixels);
    /// Whether every pixel of the block is opaque; false for a block that does not lie inside.
    bool IsOpaque(PixelRect block) const;

private:
    Vec2i m_Size;
    int m_WordsPerRow = 0;
    std::vector<std::uint64_t> m_Bits;
};

}  // namespace Engine
