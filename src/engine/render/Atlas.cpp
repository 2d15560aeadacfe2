/*
 * Packs small pictures into shared square pages, shelf by shelf. Add pads a picture with a copy of
 * its edge, finds or opens a shelf for it, uploads it and hands back the page with the picture's
 * texture coordinates. Shelves only fill up: nothing here gives a place back.
 */
#include "engine/render/Atlas.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/platform/Screen.h"
#include "engine/render/DeviceTexture.h"

namespace Engine::Atlas {

namespace {

/// A small screen shows small pictures, and a large page would cost it memory and start-up time for nothing.
int NewPageSide() {
    return std::min(Screen::Width(), Screen::Height()) <= 720 ? 1024 : 2048;
}

/// A row of pictures of similar height.
struct Shelf {
    Ref<Texture> page;
    int y, height;
    int used = 0;
};

std::vector<Shelf> s_Shelves;
TextureRegion s_White;

Shelf& ShelfFor(Vec2i size) {
    for (Shelf& shelf : s_Shelves) {
        // A shelf may be about half as tall again as the picture: a height of 22 accepts shelves
        // from 22 to 41, so that flat pictures do not waste tall shelves.
        const bool snug = size.y <= shelf.height && shelf.height <= size.y * 3 / 2 + 8;
        if (snug && shelf.used + size.x <= shelf.page->Width()) return shelf;
    }
    const int height = (size.y + 7) / 8 * 8;
    if (!s_Shelves.empty()) {
        const Shelf last = s_Shelves.back();
        const int y = last.y + last.height;
        if (y + height <= last.page->Height()) return s_Shelves.emplace_back(Shelf{last.page, y, height});
    }
    const Ref<Texture> page = Assets::Adopt(std::make_unique<DeviceTexture>(Vec2i(NewPageSide()))).As<Texture>();
    return s_Shelves.emplace_back(Shelf{page, 0, height});
}

Bitmap WithRepeatedEdge(const Bitmap& picture) {
    Bitmap padded(picture.size + 2);
    Color32* out = padded.pixels.data();
    for (int y = -1; y <= picture.size.y; ++y) {
        const Color32* row = &picture.pixels[Clamp(y, 0, picture.size.y - 1) * picture.size.x];
        *out++ = row[0];
        out = std::copy_n(row, picture.size.x, out);
        *out++ = row[picture.size.x - 1];
    }
    return padded;
}

}  // namespace

TextureRegion Add(const Bitmap& picture) {
    if (picture.pixels.empty() || std::max(picture.size.x, picture.size.y) > MAX_SIDE) {
        throw ArgumentError("The picture is empty or too large for the atlas.");
    }
    const Bitmap padded = WithRepeatedEdge(picture);
    Shelf& shelf = ShelfFor(padded.size);
    const PixelRect place{shelf.used, shelf.y, padded.size.x, padded.size.y};
    shelf.used += padded.size.x;
    shelf.page->SetPixels(place, padded.pixels);

    // Steps over the repeated edge, which filtering may touch but the region leaves out. A picture
    // 30 wide, first on a page 1024 wide, gets u from 1/1024 to 31/1024.
    const Vec2 corner = place.Min() + 1;
    const Vec2 side = shelf.page->Size();
    return {shelf.page, Rect::FromMinMax(corner / side, (corner + Vec2(picture.size)) / side)};
}

TextureRegion White() {
    if (!s_White.texture) {
        s_White = Add(Bitmap({2, 2}, Color::White()));
        // The centre of the 2x2 patch is the corner where its four white texels meet, so filtering
        // there mixes white with white.
        s_White.uv = Rect::FromMinMax(s_White.uv.Center(), s_White.uv.Center());
    }
    return s_White;
}

}  // namespace Engine::Atlas
