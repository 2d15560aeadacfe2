/*
 * Reads a texture's pixels into grids of floats and derives outlines and gradients from them. The
 * two border functions count opaque neighbours on the alpha grid. The gradient functions first
 * build a grayscale or channel grid and then run two Sobel masks over it at each pixel. Only
 * `FillTextureWithColor` changes pixels.
 */
#include "foundation/textures/TextureUtils.h"

#include <cmath>

#include "foundation/core/ArrayExtensions.h"

namespace Kestrune::TextureUtility::TextureUtils {

using namespace Engine;
using ArrayExtensions::FloatGrid;

namespace {

// The weights of each mask add up to 0, so an even area gives no response. This one varies along
// y: a step from 0 to 1 between the two outer columns gives a magnitude of 1 + 2 + 1 = 4, so
// responses are not limited to 1.
const FloatGrid HORIZONTAL_SOBEL_MASK{{-1, 0, 1}, {-2, 0, 2}, {-1, 0, 1}};
const FloatGrid VERTICAL_SOBEL_MASK{{-1, -2, -1}, {0, 0, 0}, {1, 2, 1}};

float ChannelOf(Color color, Channel c) {
    switch (c) {
        case Channel::R: return color.r;
        case Channel::G: return color.g;
        case Channel::B: return color.b;
        case Channel::A: return color.a;
    }
    // Reached only by a value that is none of the enumerators.
    return 0.f;
}

FloatGrid Grayscale(const Bitmap& pixels) {
    return FloatGrid::Generate(pixels.size.x, pixels.size.y, [&](int x, int y) {
        const Color color = pixels.At(x, y).ToColor();
        // The weights add up to 1, so white gives 1 and the result stays in the channels' range.
        // Alpha plays no part.
        return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    });
}

FloatGrid GradientOf(const FloatGrid& intensity) {
    return FloatGrid::Generate(intensity.Rows(), intensity.Columns(),
                               [&](int x, int y) { return ComputeSobelDerivativeAtPixel(intensity, x, y); });
}

bool IsOnEdge(const FloatGrid& grid, int x, int y) {
    return !ArrayExtensions::IsPointInsideEnough(grid, x, y, 1, 1);
}

// `inside` counts the visited positions that lie on the grid, `opaque` those of them with full
// alpha. Equal counts mean that nothing visited is see-through.
struct Neighbours {
    int inside = 0;
    int opaque = 0;
};

/// A step of 1 visits the whole 3 by 3 block, a step of 2 its corners.
Neighbours CountAround(const FloatGrid& alpha, int x, int y, int step) {
    Neighbours count;
    for (int u = x - 1; u <= x + 1; u += step) {
        for (int v = y - 1; v <= y + 1; v += step) {
            // Positions off the grid enter neither count, so the comparison also holds at the
            // edge. On a grid of at least 2 by 2, pixel (0, 0) has 4 positions inside with a step
            // of 1 and 1 with a step of 2.
            if (!alpha.Contains(u, v)) continue;
            ++count.inside;
            if (alpha(u, v) >= 1.f) ++count.opaque;
        }
    }
    return count;
}

}  // namespace

FloatGrid ComputeIntensityFromTexture(Texture& texture) {
    return Grayscale(texture.Pixels());
}

FloatGrid ComputeIntensityFromTexture(Texture& texture, PixelRect lookupRect) {
    // The grid starts at the block's own corner, so (0, 0) is the block's first pixel, not the
    // texture's.
    return Grayscale(texture.Pixels().Cropped(lookupRect));
}

FloatGrid ComputeChannelIntensityFromTexture(Texture& texture, Channel c) {
    const Bitmap& pixels = texture.Pixels();
    return FloatGrid::Generate(pixels.size.x, pixels.size.y,
                               [&](int x, int y) { return ChannelOf(pixels.At(x, y).ToColor(), c); });
}

void ComputeChannelIntensityFromTexture(Texture& texture, Channel c, std::vector<float>& intensity) {
    // Old contents are dropped but the capacity stays, so one vector can serve many textures.
    intensity.clear();
    for (Color32 pixel : texture.Pixels().pixels) intensity.push_back(ChannelOf(pixel.ToColor(), c));
}

void FillTextureWithColor(Texture& texture, Color color, bool apply) {
    texture.Fill(color);
    if (apply) texture.Apply();
}

Core::Grid<bool> GetTextureBordersAsMask(Texture& texture) {
    const FloatGrid alpha = ComputeChannelIntensityFromTexture(texture, Channel::A);
    return Core::Grid<bool>::Generate(alpha.Rows(), alpha.Columns(), [&](int x, int y) {
        if (alpha(x, y) <= 0.f) return false;
        const Neighbours corners = CountAround(alpha, x, y, 2);
        // Away from the edge, 3 opaque corners of 4 mark the pixel, while 4 of 4 or 0 of 4 do not.
        // On the edge, all corners opaque marks it too.
        return corners.opaque == corners.inside ? IsOnEdge(alpha, x, y) : corners.opaque > 0;
    });
}

std::vector<Vec2i> GetBorderPixels(Texture& texture) {
    const FloatGrid alpha = ComputeChannelIntensityFromTexture(texture, Channel::A);
    std::vector<Vec2i> border;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            const Neighbours block = CountAround(alpha, x, y, 1);
            // The block includes the pixel itself, so even a fully transparent pixel is listed,
            // unlike in the mask above.
            if (block.opaque != block.inside || IsOnEdge(alpha, x, y)) border.emplace_back(x, y);
        }
    }
    return border;
}

void ComputeSobelDerivativeAtPixel(const FloatGrid& intensity, int x, int y, float& gx, float& gy) {
    constexpr auto METHOD = ArrayExtensions::ConvolutionMethod::ZeroOutOfBounds;
    gx = ArrayExtensions::Convolute(intensity, HORIZONTAL_SOBEL_MASK, METHOD, x, y);
    gy = ArrayExtensions::Convolute(intensity, VERTICAL_SOBEL_MASK, METHOD, x, y);
}

float ComputeSobelDerivativeAtPixel(const FloatGrid& intensity, int x, int y) {
    float gx = 0.f, gy = 0.f;
    ComputeSobelDerivativeAtPixel(intensity, x, y, gx, gy);
    // Responses of 3 and 4 give 5. The sign, and with it the direction of the change, is lost.
    return std::sqrt(gx * gx + gy * gy);
}

FloatGrid ComputeTextureGradient(Texture& texture) {
    return GradientOf(ComputeIntensityFromTexture(texture));
}

FloatGrid ComputeTextureChannelGradient(Texture& texture, Channel c) {
    return GradientOf(ComputeChannelIntensityFromTexture(texture, c));
}

}  // namespace Kestrune::TextureUtility::TextureUtils
