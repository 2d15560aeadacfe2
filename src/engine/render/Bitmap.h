#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

/// A rectangle of whole pixels, from its lower-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    Vec2i Min() const { return {x, y}; }
    Vec2i Size() const { return {width, height}; }
    bool FitsIn(Vec2i size) const {
        return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= size.x - x && height <= size.y - y;
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// Pixels in memory, not premultiplied, row by row from the bottom: pixel (x, y) is element x + y * width.
struct Bitmap {
    Bitmap() = default;
    /// Raises `ArgumentError` for a negative size.
    explicit Bitmap(Vec2i size, Color32 fill = Color::Clear());

    /// Raises `OutOfRangeError`.
    Color32 At(int x, int y) const;
    /// Raises `OutOfRangeError` when the block does not lie inside.
    Bitmap Cropped(PixelRect block) const;
    /// Raises `OutOfRangeError` when the block does not lie inside, `ArgumentError` when `source` is of another length.
    void Paste(PixelRect block, std::span<const Color32> source);
    /// Each new pixel is the mean of the area it covers, weighted by alpha.
    Bitmap Resampled(Vec2i newSize) const;
    /// Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.
    void BleedColors();
    /// Swaps the top and the bottom, for whoever counts rows from the top.
    void FlipRows();

    /// The bytes of a file.
    std::string EncodePng() const;
    std::string EncodeJpg(int quality = 75) const;

    Vec2i size;
    std::vector<Color32> pixels;
};

}  // namespace Engine
