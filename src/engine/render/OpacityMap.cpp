/*
 * Stores one bit per pixel in 64-bit words, with each row starting on a word of its own. Set
 * writes the bits from pixel alphas, and IsOpaque compares whole masked words with them, up to 64
 * pixels at a time. Both must agree that pixel x is bit x % 64 of word x / 64 in its row.
 */
#include "engine/render/OpacityMap.h"

namespace Engine {

namespace {

constexpr int WORD_BITS = 64;

/// The bits from `first` to `last` of a word, both included.
std::uint64_t BitsBetween(int first, int last) {
    // Shifting a 64-bit value by 64 is undefined, so bit 63 has a case of its own. For 3 to 5, 63
    // less the low 7 leaves 56.
    const std::uint64_t upTo = last == WORD_BITS - 1 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1;
    return upTo & ~((std::uint64_t{1} << first) - 1);
}

}  // namespace

// Width 65 takes (65 + 63) / 64 = 2 words a row. All bits start at zero, so nothing is opaque
// before Set.
OpacityMap::OpacityMap(Vec2i size)
    : m_Size(size),
      m_WordsPerRow((size.x + WORD_BITS - 1) / WORD_BITS),
      m_Bits(static_cast<std::size_t>(m_WordsPerRow) * size.y) {}

void OpacityMap::Set(PixelRect block, std::span<const Color32> pixels) {
    for (int row = 0; row < block.height; ++row) {
        std::uint64_t* bits = &m_Bits[static_cast<std::size_t>(block.y + row) * m_WordsPerRow];
        for (int column = 0; column < block.width; ++column) {
            const int x = block.x + column;
            const std::uint64_t bit = std::uint64_t{1} << (x % WORD_BITS);
            // Alpha 254 already clears the bit, so setting a block again fully replaces its old
            // answer.
            pixels[static_cast<std::size_t>(row) * block.width + column].a == 255 ? bits[x / WORD_BITS] |= bit
                                                                                  : bits[x / WORD_BITS] &= ~bit;
        }
    }
}

bool OpacityMap::IsOpaque(PixelRect block) const {
    // An empty block would pass the loops below untested and count as opaque.
    if (!block.FitsIn(m_Size) || block.width == 0 || block.height == 0) return false;
    const int last = block.x + block.width - 1;
    for (int y = block.y; y < block.y + block.height; ++y) {
        const std::uint64_t* bits = &m_Bits[static_cast<std::size_t>(y) * m_WordsPerRow];
        // For x 60 and width 10, last is 69: bits 60 to 63 of word 0, then 0 to 5 of word 1.
        for (int word = block.x / WORD_BITS; word <= last / WORD_BITS; ++word) {
            const int first = word == block.x / WORD_BITS ? block.x % WORD_BITS : 0;
            const std::uint64_t wanted =
                BitsBetween(first, word == last / WORD_BITS ? last % WORD_BITS : WORD_BITS - 1);
            if ((bits[word] & wanted) != wanted) return false;
        }
    }
    return true;
}

}  // namespace Engine
