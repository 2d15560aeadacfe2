#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "foundation/core/Grid.h"

/// Analyses of a texture's pixels. Every grid is indexed (x, y) from the bottom-left corner, and channels run from 0
/// to 1. A pixel is opaque only at an alpha of 1.
namespace Kestrune::TextureUtility::TextureUtils {

enum class Channel { R, G, B, A };

inline constexpr Engine::Color COLOR_BLACK_ALPHA0{0.f, 0.f, 0.f, 0.f};
inline constexpr Engine::Color COLOR_WHITE_ALPHA0{1.f, 1.f, 1.f, 0.f};

/// The grayscale of every pixel, or of a block, which must lie inside the texture.
Core::Grid<float> ComputeIntensityFromTexture(Engine::Texture& texture);
Core::Grid<float> ComputeIntensityFromTexture(Engine::Texture& texture, Engine::PixelRect lookupRect);

Core::Grid<float> ComputeChannelIntensityFromTexture(Engine::Texture& texture, Channel c);
/// The same as one array, in which pixel (x, y) is element x + y * width.
void ComputeChannelIntensityFromTexture(Engine::Texture& texture, Channel c, std::vector<float>& intensity);

/// Without `apply`, the change is not drawn until the texture's next `Apply`.
void FillTextureWithColor(Engine::Texture& texture, Engine::Color color, bool apply);

/// The outline: visible pixels with some but not all of their diagonal neighbours opaque, and those on the texture's
/// edge with all of them opaque.
Core::Grid<bool> GetTextureBordersAsMask(Engine::Texture& texture);
/// Row by row from the bottom: the pixels on the texture's edge, and all that are or touch one that is not opaque.
std::vector<Engine::Vec2i> GetBorderPixels(Engine::Texture& texture);

/// The two Sobel responses; 0 on the grid's edge. The masks are indexed (x, y) like the grid, so `gx` answers to a
/// change along y and `gy` to one along x.
void ComputeSobelDerivativeAtPixel(const Core::Grid<float>& intensity, int x, int y, float& gx, float& gy);
/// Their magnitude.
float ComputeSobelDerivativeAtPixel(const Core::Grid<float>& intensity, int x, int y);

/// The magnitude at every pixel, of the grayscale or of one channel.
Core::Grid<float> ComputeTextureGradient(Engine::Texture& texture);
Core::Grid<float> ComputeTextureChannelGradient(Engine::Texture& texture, Channel c);

}  // namespace Kestrune::TextureUtility::TextureUtils
