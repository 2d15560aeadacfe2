/*
 * Checks the metaball blur by its pixels: close sprites must fuse while distant ones keep their
 * gap. The first test renders through the whole frame loop; the second hands OnRenderImage a
 * picture directly, then loads a subject without a shader.
 */
#include "ProceduralTest.h"
#include "procedural/metaballs/MetaballBlur.h"
#include "support/Pixels.h"

using namespace Engine;
using namespace Testing;
using Kestrune::Metaballs::MetaballBlur;

namespace {

using Metaballs = ProceduralTest;

TEST_F(Metaballs, NearBlobsMergeAndFarOnesStayApart) {
    // 100 pixels to a unit: the gaps are 12 and 100 pixels.
    LoadObjects(R"([{"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 4.8},
                     "MetaballBlur": {"blurShader": "shaders/four-tap-blur", "iterations": 5}}},
        {"position": [-0.56, 0], "components": {"SpriteRenderer": {"size": [1, 1]}}},
        {"position": [0.56, 0], "components": {"SpriteRenderer": {"size": [1, 1]}}},
        {"position": [0.56, 2], "components": {"SpriteRenderer": {"size": [1, 1]}}}])");
    Step();
    const Bitmap picture = Graphics::ReadScreen();
    // The view is 9.6 units over 960 pixels, so the world's origin is pixel (270, 480), the middle
    // of the 12-pixel gap.
    EXPECT_GT(picture.At(270, 480).r, 128);
    // The near sprite ends at y 530 and the far one starts at 630, so 580 is midway.
    EXPECT_THAT(picture.At(326, 580), IsColor(Color::Black()));
    EXPECT_THAT(picture.At(326, 680), IsColor(Color::White()));

    Get<MetaballBlur>("Camera").SetEnabled(false);
    EXPECT_THAT(PixelAt({270, 480}), IsColor(Color::Black()));
}

TEST_F(Metaballs, ATinyPictureIsStillBlurredAndAMissingShaderDisablesTheEffect) {
    Texture stripes({2, 2}, Color::White());
    stripes.SetPixels({0, 0, 1, 2}, std::array<Color32, 2>{Color::Black(), Color::Black()});
    RenderTexture source({2, 2}), result({2, 2});
    Graphics::Blit(stripes, source);
    LoadSubject<MetaballBlur>(R"("MetaballBlur": {"blurShader": "shaders/four-tap-blur"})")
        .OnRenderImage(source, result);
    // Two black and two white pixels average to one half.
    EXPECT_THAT(result.GetPixel(0, 0), IsColor(Color{0.5f, 0.5f, 0.5f}));

    const MetaballBlur& blur = LoadSubject<MetaballBlur>(R"("MetaballBlur": {})");
    Step();
    EXPECT_FALSE(blur.Enabled());
}

}  // namespace
