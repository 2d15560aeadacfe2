/*
 * Paints small pictures whose outcome can be worked out by hand, then compares the pixels read
 * back, or the error thrown, with it. Files are stored with WriteAsset and loaded by name without
 * their extension. Pixels changed on the CPU count for drawing after Apply, and Blit or
 * DrawTexture carries them into a RenderTexture that can be read. Assets, atlas and texture pool
 * are reached through static calls, so the order of steps within a test matters.
 */
#include "engine/core/Errors.h"
#include "engine/platform/Window.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr Color RED = Color::Red(), GREEN = Color::Green(), BLUE = Color::Blue();

using Textures = EngineTest;

TEST_F(Textures, PngAndJpgSurviveARoundTripWithoutTouchingTheDevice) {
    Bitmap picture({16, 32}, RED);
    // The blue half starts at row 16, on a border of JPEG's blocks, so it barely bleeds into the
    // red row sampled below. Its half alpha checks that PNG keeps transparency.
    picture.Paste({0, 16, 16, 16}, Bitmap({16, 16}, BLUE.WithAlpha(0.5f)).pixels);
    WriteAsset("a.png", picture.EncodePng());
    WriteAsset("b.jpg", picture.EncodeJpg());

    EXPECT_EQ(Assets::Load<Texture>("a")->Pixels().pixels, picture.pixels);
    EXPECT_EQ(Assets::Load<Sprite>("b")->Size(), Vec2(16, 32));
    EXPECT_THAT(Assets::Load<Sprite>("b")->GetTexture().GetPixel(8, 4), IsColor(RED, 12));
    Step();
    // Loading, sizes and single pixels must be answered from main memory, so even after a frame no
    // context may have been opened.
    EXPECT_FALSE(Window::HasContext());
}

TEST_F(Textures, ChangedPixelsAreDrawnOnceApplied) {
    Texture texture({4, 4}, RED);
    RenderTexture target({4, 4});
    Graphics::Blit(texture, target);
    // Neither pixel lies where mirroring would leave it, so the comparison after Apply also
    // catches a flipped copy: upside down, (3, 1) would turn up at (3, 2).
    texture.SetPixel(3, 1, GREEN);
    texture.SetPixel(1, 2, BLUE);
    Graphics::Blit(texture, target);
    EXPECT_EQ(CountPixels(target.Pixels(), RED), 16);

    texture.Apply();
    Graphics::Blit(texture, target);
    EXPECT_EQ(target.Pixels().pixels, texture.Pixels().pixels);
    EXPECT_THROW(texture.SetPixel(4, 0, GREEN), OutOfRangeError);
    EXPECT_THROW(Graphics::Blit(target, target), ArgumentError);
}

TEST_F(Textures, APictureFromAFileMixesItsPixelsWhenDrawnSmall) {
    Bitmap stripes({64, 64}, Color::Black());
    for (int x = 0; x < 64; x += 6) stripes.Paste({x, 0, 3, 64}, Bitmap({3, 64}, Color::White()).pixels);
    WriteAsset("stripes.png", stripes.EncodePng());
    RenderTexture target({4, 4});
    // Each target pixel covers 16 texels, nearly three pairs of stripes, and must come out as a
    // mixture. Reading just the nearest texels would fail: the first pixel's centre lies between
    // texels 7 and 8, both white.
    Graphics::DrawTexture(target, *Assets::Load<Texture>("stripes"), {0, 0, 4, 4});
    const Bitmap& drawn = target.Pixels();
    EXPECT_EQ(CountPixels(drawn, Color::Black(), 40) + CountPixels(drawn, Color::White(), 40), 0);
}

TEST_F(Textures, APooledTextureIsLentAgainForItsSizeAndFormatUntilItLiesUnused) {
    const auto lend = [](TextureFormat format) {
        // Goes back to the pool when the lambda returns, so a later call can be lent the same
        // texture; the id is read before that.
        const RenderTexture::Temporary texture(Vec2i(8), format);
        Graphics::Clear(*texture);
        return texture->InstanceId();
    };
    const std::int64_t first = lend(TextureFormat::Rgba8);
    EXPECT_NE(lend(TextureFormat::RgbaHalf), first);
    Step(10);
    EXPECT_EQ(lend(TextureFormat::Rgba8), first);
    Step(200);
    EXPECT_NE(lend(TextureFormat::Rgba8), first);
}

TEST_F(Textures, PaintingBlendsWithinItsClipAndFloatTexturesKeepTheirRange) {
    RenderTexture target({10, 10});
    Graphics::DrawTexture(target, Texture::White(), {0, 0, 2, 3}, RED, ComposeMatrix({5, 5, 0}, Quat(), Vec3(1.f)));
    const Vertex quad[] = {{{0, 0, 0}}, {{0, 10, 0}}, {{10, 10, 0}}, {{10, 0, 0}}};
    Graphics::PaintOn(target, [&](Painter& painter) {
        // The clips cut the 10 by 10 quad down to x and y from 0 to 1, which is 4 pixels, and to
        // the single pixel (9, 9), so 5 turn white. The red rectangle above covers 2 by 3, or 6.
        painter.Quads({.clip = Rect{-3, 0, 5, 2}}, quad);
        painter.Quads({.clip = Rect{9, 9, 5, 5}}, quad);
    });
    EXPECT_THAT(target.GetPixel(6, 7), IsColor(RED));
    EXPECT_EQ(CountPixels(target.Pixels(), Color::White()), 5);
    EXPECT_EQ(CountPixels(target.Pixels(), Color::Clear()), 100 - 6 - 5);

    RenderTexture values({2, 2}, TextureFormat::RgbaHalf);
    // Half floats hold these four numbers exactly, so the values can be compared without a
    // tolerance.
    Graphics::Clear(values, {-2.f, 300.f, 0.5f, 0.25f});
    EXPECT_EQ(values.ReadValues()[3], Vec4(-2.f, 300.f, 0.5f, 0.25f));
}

TEST_F(Textures, OpacityCountsEveryTexelThatFilteringMayReadForABox) {
    // Eight texels in a row, clear at 1 and 6. Filtering a coordinate reads the texels on either side of it, and one
    // more on each side allows for rounding.
    Texture texture({8, 1}, RED);
    texture.SetPixel(1, 0, Color::Clear());
    texture.SetPixel(6, 0, Color::Clear());
    texture.Apply();
    const struct {
        float from, to;  ///< In texels.
        bool opaque;
    } boxes[] = {
        {3.5f, 4.4f, true},   // Texels 3 and 4 are read, and 2 and 5 may be.
        {3.4f, 4.4f, false},  // From 3.4, texels 2 and 3 are read, and 1 may be.
        {3.5f, 4.6f, false},  // To 4.6, texels 4 and 5 are read, and 6 may be.
    };
    for (const auto& [from, to, opaque] : boxes) {
        // Dividing by 8 turns texels into texture coordinates. Texel n has its centre at n + 0.5,
        // which is why the answer flips around 3.5 and 4.5.
        EXPECT_EQ(texture.IsOpaqueWhereSampled({from / 8.f, 0.5f}, {to / 8.f, 0.5f}), opaque) << from << " to " << to;
    }
}

TEST_F(Textures, TheAtlasOpensAnotherPageInsteadOfOverwriting) {
    std::vector<TextureRegion> regions;
    const auto colorOf = [](std::size_t i) { return Color32(i * 10, 0, 0); };
    for (std::size_t i = 0; i < 20; ++i) regions.push_back(Atlas::Add(Bitmap({600, 300 + 50 * (i % 7)}, colorOf(i))));
    EXPECT_NE(regions.front().texture, regions.back().texture);
    RenderTexture page(regions.front().texture->Size());
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (i == 0 || regions[i].texture != regions[i - 1].texture) Graphics::Blit(*regions[i].texture, page);
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 1)}) {
            // At turns a corner of the picture into page coordinates from 0 to 1. Even (1, 1) has
            // to land on a pixel of the picture itself, not on the one past its edge.
            const Vec2i pixel = regions[i].At(corner) * Vec2(page.Size());
            EXPECT_EQ(page.Pixels().At(pixel.x, pixel.y), colorOf(i));
        }
    }
}

TEST_F(Textures, MistakesInPicturesShadersAndMaterialsNameTheirFile) {
    WriteAsset("text.png", "not a picture");
    WriteAsset("sizeless.svg", "<svg/>");
    WriteAsset("odd.shader", "\n#pragma blend sideways");
    WriteAsset("typo.json", R"({"type": "Material", "shader": "shaders/unlit", "colors": {"_Colour": "#ffffff"}})");
    EXPECT_THAT([] { Assets::Load<Texture>("text"); }, ThrowsMessage<AssetError>(HasSubstr("text.png")));
    EXPECT_THAT([] { Assets::Load<Sprite>("sizeless"); }, ThrowsMessage<AssetError>(HasSubstr("sizeless.svg")));
    EXPECT_THAT([] { Assets::Load<Shader>("odd"); }, ThrowsMessage<AssetError>(HasSubstr("odd.shader: line 2")));
    EXPECT_THAT([] { Assets::Load<Material>("typo"); }, ThrowsMessage<AssetError>(HasSubstr("_Colour")));
}

TEST_F(Textures, ComputeKernelsReadAndWriteThemWithTheValuesOfTheirOwnCopy) {
    WriteAsset("sums.compute", R"(layout(local_size_x = 2, local_size_y = 2) in;
        uniform float Gain;
        uniform sampler2D Source;
        layout(binding = 1, r32f) writeonly uniform image2D Result;
        #define CELL ivec2(gl_GlobalInvocationID.xy)
        #pragma kernel Number
        void main() { imageStore(Result, CELL, vec4(CELL.x + 4 * CELL.y)); }
        #pragma kernel Amplify
        void main() { imageStore(Result, CELL, texelFetch(Source, CELL, 0) * Gain); })");
    const auto shader = Assets::Load<ComputeShader>("sums")->Clone();
    shader->SetFloat("Gain", -2.f);
    // Changing the original after the clone must not reach the clone, whose results below still
    // show a Gain of -2.
    Assets::Load<ComputeShader>("sums")->SetFloat("Gain", 5.f);
    EXPECT_THROW(shader->Dispatch(0, 2, 2), InvalidOperationError);

    RenderTexture numbers({4, 4}, TextureFormat::RFloat), result({4, 4}, TextureFormat::RFloat);
    shader->SetTexture(0, "Result", numbers);
    shader->SetTexture(1, "Source", numbers);
    shader->SetTexture(1, "Result", result);
    // Two by two groups of two by two cells cover the 4 by 4 texture. Kernel 0 has to run first
    // because kernel 1 reads its numbers: cell (3, 1) gets 3 + 4 * 1 = 7, then -14, read back at
    // index 7.
    shader->Dispatch(0, 2, 2);
    shader->Dispatch(1, 2, 2);
    const std::vector<Vec4> values = result.ReadValues();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(values[i].x, -2.f * i);
}

TEST_F(Textures, EveryShippedShaderCompiles) {
    const auto shaders = Assets::LoadAll<Shader>("shaders");
    ASSERT_FALSE(shaders.empty());
    for (Ref<Shader> shader : shaders) EXPECT_TRUE(shader->IsSupported()) << shader->Name();
}

}  // namespace
