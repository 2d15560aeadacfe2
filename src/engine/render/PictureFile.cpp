/*
 * Reads a picture file whole, finds its size at once and decodes it on demand. The constructor
 * measures an SVG from its XML and a PNG from its header, and decodes other formats just to learn
 * their size. Decode works from the kept bytes, and each route to pixels ends in ToBitmap, which
 * settles the pixel format and row order.
 */
#include "engine/render/PictureFile.h"

#include <cstdio>
#include <cstring>

#include <SDL_image.h>
#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/Errors.h"

namespace Engine {

namespace {

constexpr int MAX_SIDE = 16384;

// The stream points into the string without copying, so the string must outlive it. Closing it is
// left to the caller.
SDL_RWops* StreamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Takes over the surface.
Bitmap ToBitmap(SDL_Surface* loaded, const std::string& name) {
    SDL_Surface* surface = loaded;
    if (loaded && loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // Conversion makes a second surface, so the first is freed whether or not that worked.
        SDL_FreeSurface(loaded);
    }
    // A failed load and a failed conversion both arrive here as null.
    if (!surface) throw AssetError(fmt::format("{}: the picture cannot be decoded ({}).", name, SDL_GetError()));
    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        // SDL's rows start at the top and the bitmap's at the bottom: of three rows, row 0 goes to
        // row 2. Rows are copied singly because the pitch may exceed the width.
        std::memcpy(&bitmap.pixels[(surface->h - 1 - y) * surface->w],
                    static_cast<const char*>(surface->pixels) + y * surface->pitch, surface->w * sizeof(Color32));
    }
    SDL_FreeSurface(surface);
    return bitmap;
}

Vec2i MeasureSvg(const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    const pugi::xml_node root = document.child("svg");
    if (!parsed || !root) throw FormatError(fmt::format("Not an SVG picture ({}).", parsed.description()));

    Vec2 box;
    // A view box of "0 0 24 32" gives 24 by 32, used only for a width or height that is absent.
    std::sscanf(root.attribute("viewBox").value(), "%*f%*[ ,]%*f%*[ ,]%f%*[ ,]%f", &box.x, &box.y);
    return {RoundToInt(root.attribute("width").as_float(box.x)), RoundToInt(root.attribute("height").as_float(box.y))};
}

bool IsPng(const std::string& bytes) {
    // MeasurePng reads bytes 16 to 23 unchecked, so it relies on this minimum of 24.
    return bytes.size() >= 24 && bytes.starts_with("\x89PNG");
}

Vec2i MeasurePng(const std::string& bytes) {
    std::uint32_t sides[2];
    // Width and height are big-endian, and copying them out avoids a misaligned read.
    std::memcpy(sides, bytes.data() + 16, sizeof sides);
    return {static_cast<int>(SDL_SwapBE32(sides[0])), static_cast<int>(SDL_SwapBE32(sides[1]))};
}

}  // namespace

PictureFile::PictureFile(const AssetFile& file)
    : m_Name(file.name), m_Bytes(file.Read()), m_Vector(file.name.ends_with(".svg")) {
    if (m_Vector) {
        m_Size = MeasureSvg(m_Bytes);
    } else {
        m_Size = IsPng(m_Bytes) ? MeasurePng(m_Bytes) : ToBitmap(IMG_Load_RW(StreamOf(m_Bytes), 1), m_Name).size;
    }
    // A PNG side too large for an int turns negative in the cast, and is refused here as below 1.
    if (std::min(m_Size.x, m_Size.y) < 1 || std::max(m_Size.x, m_Size.y) > MAX_SIDE) {
        throw FormatError(fmt::format("A picture cannot be {}x{}.", m_Size.x, m_Size.y));
    }
}

Bitmap PictureFile::Decode(Vec2i size) const {
    if (!m_Vector) return ToBitmap(IMG_Load_RW(StreamOf(m_Bytes), 1), m_Name).Resampled(size);

    // The rasterizer scales evenly, and would leave a half-covered edge on a size that rounding has made uneven.
    const bool even = size.x * m_Size.y == size.y * m_Size.x;
    // For an own size of 100x33 and a wanted 150x50, the proportions differ, so it is drawn at the
    // next whole multiple, 200x66, and resampled down at the end.
    const Vec2i drawn = even ? size : m_Size * ((size.x + m_Size.x - 1) / m_Size.x);
    SDL_RWops* stream = StreamOf(m_Bytes);
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, drawn.x, drawn.y);
    // IMG_Load_RW closes its stream when passed 1; the SVG loader leaves it open.
    SDL_RWclose(stream);
    Bitmap bitmap = ToBitmap(surface, m_Name);
    // It also rounds its size up, which can add an empty row or column.
    const Vec2i kept = glm::min(drawn, bitmap.size);
    // Bitmap rows count from the bottom, so starting at the surplus height drops the extra rows
    // there and keeps the top.
    if (kept != bitmap.size) bitmap = bitmap.Cropped({0, bitmap.size.y - kept.y, kept.x, kept.y});
    return bitmap.size == size ? bitmap : bitmap.Resampled(size);
}

}  // namespace Engine
