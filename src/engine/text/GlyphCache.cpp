/*
 * Rasterizes each glyph and style once and packs the bitmaps into square tiles taken from the
 * atlas. Get looks up an entry or has Store make one, and ShelfFor finds the room, row by row.
 * Trim discards all entries when too many tiles are in use but keeps the tiles for refilling, and
 * raises the version so that holders of old entries can tell.
 */
#include "engine/text/GlyphCache.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Time.h"

namespace Engine::GlyphCache {

namespace {

constexpr int TILE_SIDE = 500;
constexpr Color32 NO_INK(255, 255, 255, 0);

struct Tile {
    Ref<Texture> texture;
    Vec2i origin;
};

/// A row of a tile, filled from the left with glyphs of about one height.
struct Shelf {
    std::size_t tile;
    Vec2i next;
    int height;
};

using Key = std::tuple<std::int64_t, std::uint32_t, long, long, long, long, bool>;

std::map<Key, Entry> s_Entries;
std::vector<Tile> s_Tiles;
std::vector<Shelf> s_Shelves;
std::size_t s_TilesInUse = 0;
std::size_t s_TileBudget = 12;
std::uint32_t s_Version = 1;
// One more than this is -1, so a frame count from 0 up cannot look like the frame after a trim.
std::int64_t s_TrimFrame = -2;

long Quarters(float pixels) {
    return std::lround(pixels * 4.f);
}

Shelf& ShelfFor(Vec2i size) {
    // Rounds up to a multiple of 8 so that similar heights share a shelf: 17 becomes 24. Heights
    // of 497 to 500 are held at 500.
    const int height = std::min((size.y + 7) / 8 * 8, TILE_SIDE);
    for (Shelf& shelf : s_Shelves) {
        if (shelf.height == height && shelf.next.x + size.x <= TILE_SIDE) return shelf;
    }
    // Without shelves the top counts as the tile's end, so the next test fails and a tile is
    // opened before s_TilesInUse - 1 is used.
    const int top = s_Shelves.empty() ? TILE_SIDE : s_Shelves.back().next.y + s_Shelves.back().height;
    if (top + height <= TILE_SIDE) return s_Shelves.emplace_back(Shelf{s_TilesInUse - 1, {0, top}, height});

    // After a trim fewer tiles are in use than exist, and those are refilled before the atlas is
    // asked for another.
    if (s_TilesInUse == s_Tiles.size()) {
        const TextureRegion region = Atlas::Add(Bitmap(Vec2i(TILE_SIDE), NO_INK));
        s_Tiles.push_back({region.texture, glm::round(region.uv.Min() * Vec2(region.texture->Size()))});
    }
    return s_Shelves.emplace_back(Shelf{s_TilesInUse++, {}, height});
}

Entry Store(const GlyphBitmap& glyph) {
    // The quad takes in one clear pixel all round, so that its edges stay smooth when it is turned or scaled; a second
    // one keeps the neighbours out of the filter.
    constexpr int MARGIN = 2;
    Bitmap padded(glyph.size + 2 * MARGIN, NO_INK);
    // A blank glyph gives an empty entry, which Get still caches.
    if (glyph.coverage.empty() || padded.size.x > TILE_SIDE || padded.size.y > TILE_SIDE) return {};
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) {
            padded.pixels[(y + MARGIN) * padded.size.x + x + MARGIN].a = glyph.coverage[y * glyph.size.x + x];
        }
    }

    Shelf& shelf = ShelfFor(padded.size);
    const Tile& tile = s_Tiles[shelf.tile];
    const Vec2i corner = tile.origin + shelf.next;
    shelf.next.x += padded.size.x;
    tile.texture->SetPixels({corner.x, corner.y, padded.size.x, padded.size.y}, padded.pixels);

    const Vec2 page = tile.texture->Size();
    // A glyph 10 wide is padded to 14 and its quad spans 12, both in the texture and around the
    // pen, so texels and pixels match.
    return {{tile.texture, Rect::FromMinMax(Vec2(corner + 1) / page, Vec2(corner + padded.size - 1) / page)},
            Rect::FromMinMax(glyph.bearing - 1, glyph.bearing + glyph.size + 1)};
}

}  // namespace

const Entry& Get(const Font& font, std::uint32_t glyph, const GlyphStyle& style) {
    const long size = Quarters(style.size);
    const long shift = Quarters(style.shift);
    const long thicken = Quarters(style.thicken);
    const long outline = Quarters(style.outline);
    const auto [place, isNew] =
        s_Entries.try_emplace({font.InstanceId(), glyph, size, shift, thicken, outline, style.hinted});
    if (isNew) {
        // Rasterizes from the rounded values of the key, not the caller's, so the bitmap does not
        // depend on which request came first.
        place->second =
            Store(font.Rasterize(glyph, {size / 4.f, shift / 4.f, thicken / 4.f, outline / 4.f, style.hinted}));
    }
    return place->second;
}

std::uint32_t Version() {
    return s_Version;
}

void Trim() {
    if (s_TilesInUse <= s_TileBudget) return;
    // The cache was emptied last frame and is over budget again, so trimming would repeat every
    // frame. With 13 tiles in use the budget becomes 26.
    if (Time::FrameCount() == s_TrimFrame + 1) {
        // One frame alone needs this much.
        s_TileBudget = 2 * s_TilesInUse;
        return;
    }
    s_TrimFrame = Time::FrameCount();
    s_Entries.clear();
    s_Shelves.clear();
    s_TilesInUse = 0;
    ++s_Version;
}

}  // namespace Engine::GlyphCache
