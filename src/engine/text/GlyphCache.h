#pragma once

#include <cstdint>

#include "engine/render/Atlas.h"
#include "engine/text/Font.h"

/// Rasterized glyphs. They lie in tiles of the sprites' atlas, so that labels and images draw in one batch. The tiles
/// are reused once too many sizes have piled up, as they do while a window is resized.
namespace Engine::GlyphCache {

/// In pixels. Larger text is drawn enlarged.
inline constexpr float MAX_SIZE = 320.f;

struct Entry {
    TextureRegion region;  ///< Without a texture for a glyph that has no pixels.
    Rect pixels;           ///< From the pen.
};

/// Rasterizes the glyph unless that was done before. Lengths count in quarters of a pixel.
const Entry& Get(const Font& font, std::uint32_t glyph, const GlyphStyle& style);

/// Changes when the entries given so far are no longer valid, which happens only in `Trim`.
std::uint32_t Version();
/// Starts afresh when the cache is over its budget. The runtime calls it between frames.
void Trim();

}  // namespace Engine::GlyphCache
