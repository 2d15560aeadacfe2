/*
 * Works on pixels in memory: copies blocks in and out, resizes, recolours clear pixels and encodes
 * image files. Blocks are checked against the picture before their pixels are read or written.
 * Both encoders go through Encode, which flips a copy of its own, so the picture itself stays as
 * it was.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/FunctionRef.h"

namespace Engine {

namespace {

void CheckInside(PixelRect block, Vec2i size) {
    if (block.FitsIn(size)) return;
    throw OutOfRangeError(fmt::format("{}x{} pixels at ({}, {}) lie outside a picture of {}x{}.", block.width,
                                      block.height, block.x, block.y, size.x, size.y));
}

std::string Encode(Bitmap picture, FunctionRef<int(SDL_Surface*, SDL_RWops*)> save) {
    picture.FlipRows();
    // Room for the worst that either format makes of noise.
    std::string bytes(picture.pixels.size() * 8 + 4096, '\0');
    // The surface borrows the pixels instead of copying them, so the picture must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.size.x, picture.size.y, 32,
                                                              picture.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool saved = !picture.pixels.empty() && surface && save(surface, stream) == 0;
    // The stream's position is the number of bytes written, so this cuts off the unused room. It
    // must be read before the stream is closed. Both stream and surface are released before the
    // error is raised, so that a failed save frees them too.
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    if (!saved) throw Error(fmt::format("A picture of {}x{} cannot be encoded.", picture.size.x, picture.size.y));
    return bytes;
}

}  // namespace

Bitmap::Bitmap(Vec2i size, Color32 fill) : size(size) {
    if (size.x < 0 || size.y < 0) throw ArgumentError("A picture cannot have a negative size.");
    pixels.assign(static_cast<std::size_t>(size.x) * size.y, fill);
}

Color32 Bitmap::At(int x, int y) const {
    CheckInside({x, y, 1, 1}, size);
    return pixels[x + y * size.x];
}

Bitmap Bitmap::Cropped(PixelRect block) const {
    CheckInside(block, size);
    Bitmap result(block.Size());
    for (int y = 0; y < block.height; ++y) {
        std::copy_n(pixels.begin() + block.x + (block.y + y) * size.x, block.width,
                    result.pixels.begin() + y * block.width);
    }
    return result;
}

void Bitmap::Paste(PixelRect block, std::span<const Color32> source) {
    CheckInside(block, size);
    if (std::ssize(source) != block.width * block.height) {
        throw ArgumentError(fmt::format("{} pixels do not fill {}x{}.", source.size(), block.width, block.height));
    }
    for (int y = 0; y < block.height; ++y) {
        std::copy_n(source.begin() + y * block.width, block.width, pixels.begin() + block.x + (block.y + y) * size.x);
    }
}

Bitmap Bitmap::Resampled(Vec2i newSize) const {
    if (newSize == size) return *this;
    Bitmap result(newSize);
    // The extent, in old pixels, that a new one covers. From 3 columns to 2 the step is 1.5: the
    // first new pixel takes column 0 whole and half of column 1.
    const float stepX = static_cast<float>(size.x) / newSize.x, stepY = static_cast<float>(size.y) / newSize.y;
    Color32* out = result.pixels.data();
    for (int y = 0; y < newSize.y; ++y) {
        const float bottom = y * stepY, top = bottom + stepY;
        for (int x = 0; x < newSize.x; ++x, ++out) {
            const float left = x * stepX, right = left + stepX;
            float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
            for (int row = static_cast<int>(bottom); row < top && row < size.y; ++row) {
                const float height = std::min(top, row + 1.f) - std::max<float>(bottom, row);
                for (int column = static_cast<int>(left); column < right && column < size.x; ++column) {
                    const Color32 pixel = pixels[column + row * size.x];
                    const float weight =
                        (std::min(right, column + 1.f) - std::max<float>(left, column)) * height * pixel.a;
                    r += pixel.r * weight;
                    g += pixel.g * weight;
                    b += pixel.b * weight;
                    a += weight;
                }
            }
            // Colours were summed times alpha, so dividing by the sum of alpha keeps clear pixels
            // from tinting the result. An opaque red pixel and a clear one merged into one give
            // full red with an alpha of 0.5. Where all are clear, the pixel keeps the clear colour
            // it was made with.
            const float full = a * 255.f;
            if (a > 0.f) *out = Color{r / full, g / full, b / full, a / (stepX * stepY * 255.f)};
        }
    }
    return result;
}

void Bitmap::BleedColors() {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Color32& pixel = pixels[x + y * size.x];
            if (pixel.a != 0) continue;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, size.y - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, size.x - 1); ++column) {
                    const Color32 neighbour = pixels[column + row * size.x];
                    // Alpha stays 0, so a pixel filled here is no source for later ones, and
                    // colour spreads by one pixel only. Of several visible neighbours, the last
                    // one looked at wins.
                    if (neighbour.a != 0) pixel = {neighbour.r, neighbour.g, neighbour.b, 0};
                }
            }
        }
    }
}

void Bitmap::FlipRows() {
    // With an odd height the middle row stays: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < size.y / 2; ++y) {
        const auto row = pixels.begin() + y * size.x;
        std::swap_ranges(row, row + size.x, pixels.begin() + (size.y - 1 - y) * size.x);
    }
}

std::string Bitmap::EncodePng() const {
    // The 0 keeps SDL_image from closing the stream, which Encode still reads and then closes
    // itself.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Bitmap::EncodeJpg(int quality) const {
    return Encode(*this,
                  [&](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

}  // namespace Engine
