/*
 * Judges drawing helpers by the pixels they leave, either on a render texture or on the screen.
 * The texture tests draw, read the target back, then clear it and read it again. The screen tests
 * build a small scene and draw into it before sampling or counting pixels. The console test
 * depends on order, because the same error is first hidden, then shown, then cleared.
 */
#include "foundation/FoundationTest.h"
#include "foundation/core/Debug.h"
#include "foundation/core/DebugDraw.h"
#include "foundation/core/TextureExtensions.h"
#include "support/Pixels.h"

namespace {

using namespace Engine;
using namespace TextureExtensions;
using Testing::IsColor;
using Testing::PixelAt;
using DrawingExtensionsTest = Testing::FoundationTest;

TEST_F(DrawingExtensionsTest, ABrushTurnsAboutItsCentreOnATextureOfAnyShape) {
    RenderTexture canvas({128, 64});
    Texture rightHalf({2, 1});
    rightHalf.SetFilter(TextureFilter::Nearest);
    rightHalf.SetPixel(1, 0, Color::White());
    rightHalf.Apply();

    // The UV lands on pixel (96, 16) of the 128 by 64 canvas. The brush covers 20 by 20 pixels
    // although its texture is 2 by 1, so its opaque half is 10 by 20, or 200 pixels. A quarter
    // turn moves that half from +x to +y, which puts (96, 21) inside it.
    DrawBrushAtUV(canvas, rightHalf, {0.75f, 0.25f}, 20.f, Color::Red(), 90.f);
    EXPECT_THAT(canvas.Pixels().At(96, 21), IsColor(Color::Red()));
    EXPECT_EQ(Testing::CountPixels(canvas.Pixels(), Color::Red()), 200);

    ClearRT(canvas);
    EXPECT_EQ(Testing::CountPixels(canvas.Pixels(), Color::Clear()), 128 * 64);
}

TEST_F(DrawingExtensionsTest, ACustomRenderTextureGoesBackToItsInitialPicture) {
    WriteAsset("Target.json", R"({"type": "RenderTexture", "size": [4, 4]})");
    WriteAsset("halve.shader",
               "#pragma property texture _MainTex\n#pragma blend off\n#pragma fragment\n"
               "void main() { o_Color = texture(_MainTex, v_Uv) * vec4(0.5, 0.5, 0.5, 1.0); }\n");
    WriteAsset("Halve.json", R"({"type": "Material", "shader": "halve"})");
    WriteAsset(
        "Fading.json",
        R"({"type": "CustomRenderTexture", "target": "Target", "initialColor": "#ff0000", "material": "Halve"})");
    CustomRenderTexture& texture = *Assets::Load<CustomRenderTexture>("Fading");

    texture.Update();
    texture.Update();
    // Each update halves the previous picture, not the initial one: red goes from 255 to 128 and
    // then to 64.
    EXPECT_THAT(texture.Target().Pixels().At(1, 1), IsColor({64, 0, 0}));
    ClearRT(texture);
    EXPECT_THAT(texture.Target().Pixels().At(1, 1), IsColor(Color::Red()));
}

TEST_F(DrawingExtensionsTest, ADebugLineHidesBehindAWallUnlessItSkipsTheDepthTest) {
    LoadObjects(R"([{"position": [0, 0, -10], "components": {"Camera": {}}},
                    {"components": {"MeshFilter": {"mesh": "meshes/cube"}, "MeshRenderer": {"material": "materials/lit"}}}])");
    Step();
    // The line lies at z = 3, behind the cube at the origin as seen from z = -10, so it shows
    // beside the cube but not near the middle of the screen.
    Debug::DrawLine({-2, 0, 3}, {2, 0, 3}, Color::Red());
    Debug::DrawRay({0, -2, 3}, {0, 4, 0}, Color::Green(), 0.f, false);
    EXPECT_THAT(PixelAt({400, 480}), IsColor(Color::Red()));
    EXPECT_THAT(PixelAt({290, 480}), testing::Not(IsColor(Color::Red())));
    EXPECT_THAT(PixelAt({270, 500}), IsColor(Color::Green()));
}

TEST_F(DrawingExtensionsTest, TheDeveloperConsoleShowsErrorsUntilItIsCleared) {
    // The comma operator runs a frame first, so the count reads a freshly drawn screen.
    const auto whitePixels = [&] { return Step(), Testing::CountPixels(Graphics::ReadScreen(), Color::White(), 40); };
    Debug::LogError("[Shop] The skin <Red> is missing");
    TakeErrors();
    EXPECT_EQ(whitePixels(), 0);

    Debug::SetDeveloperConsoleVisible(true);
    // Loading another scene must neither hide the console nor lose the error logged before it was
    // made visible.
    LoadObjects("[]");
    EXPECT_TRUE(Debug::DeveloperConsoleVisible());
    EXPECT_GT(whitePixels(), 100);
    Debug::ClearDeveloperConsole();
    EXPECT_EQ(whitePixels(), 0);
}

}  // namespace
