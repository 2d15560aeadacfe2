/*
 * Paints small textures and checks which pixels count as border, then how brightness and its
 * gradient are computed. Areas are given as x, y, width and height.
 */
#include <algorithm>

#include "foundation/FoundationTest.h"
#include "foundation/textures/TextureUtils.h"

namespace {

using namespace Engine;
using namespace Kestrune::TextureUtility::TextureUtils;
using TextureUtilsTest = Testing::FoundationTest;

TEST_F(TextureUtilsTest, BordersFollowTheOpaquePart) {
    Texture full({4, 4}, Color::White());
    // Pixels at the texture's edge count as border, so only the inner 2 by 2 is left out: 16 - 4 =
    // 12.
    EXPECT_EQ(std::ranges::count(GetTextureBordersAsMask(full), true), 12);
    EXPECT_EQ(GetBorderPixels(full).size(), 12u);

    Texture square({7, 6});
    square.SetPixels({1, 1, 3, 3}, std::vector<Color32>(9, Color::Red()));
    square.SetPixel(4, 4, Color::Red().WithAlpha(0.5f));
    const auto mask = GetTextureBordersAsMask(square);
    // Eight pixels ring the square's centre, and the half-transparent one at (4, 4) is the ninth.
    // GetBorderPixels below also takes the unpainted pixels: all 42 except (2, 2).
    EXPECT_EQ(std::ranges::count(mask, true), 9);
    EXPECT_TRUE(mask(4, 4) && !mask(2, 2));
    EXPECT_THAT(GetBorderPixels(square),
                testing::AllOf(testing::SizeIs(41), testing::Not(testing::Contains(Vec2i(2, 2)))));
}

TEST_F(TextureUtilsTest, AStepEdgeHasAGradientOnlyBesideIt) {
    Texture texture({6, 3});
    FillTextureWithColor(texture, Color::Black(), false);
    texture.SetPixels({3, 0, 3, 3}, std::vector<Color32>(9, Color::Green()));

    const auto gray = ComputeTextureGradient(texture), green = ComputeTextureChannelGradient(texture, Channel::G);
    for (int x = 0; x < 6; ++x) {
        // Green jumps from 0 to 1 between columns 2 and 3. Weights of 1, 2 and 1 over the three
        // rows add up to 4; gray scales this by green's share, 0.587.
        const float expected = x == 2 || x == 3 ? 4.f : 0.f;
        EXPECT_NEAR(green(x, 1), expected, 1e-5f) << x;
        EXPECT_NEAR(gray(x, 1), 0.587f * expected, 1e-5f) << x;
        // Row 0 has no row on its other side, so its gradient is left at 0.
        EXPECT_EQ(green(x, 0), 0.f);
    }

    std::vector<float> flat;
    ComputeChannelIntensityFromTexture(texture, Channel::G, flat);
    // The flat list runs row by row, so 6 + 3 is column 3 of row 1.
    EXPECT_EQ(flat.at(6 + 3), 1.f);
    EXPECT_EQ(ComputeIntensityFromTexture(texture, {2, 1, 2, 1}), (Kestrune::Core::Grid<float>{{0.f}, {0.587f}}));
    EXPECT_THROW(ComputeIntensityFromTexture(texture, {5, 0, 2, 1}), OutOfRangeError);
}

}  // namespace
