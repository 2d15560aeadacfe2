#include <cstdlib>

#include <GLES3/gl31.h>

#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectUtility.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

using namespace Engine;
using namespace Testing;

namespace {

/// A picture of eight texels in a row, over a white screen: red ones, and a clear one second from the right.
class OpaqueDrawing : public EngineTest {
protected:
    void SetUp() override {
        Start();
        WriteAsset("half.json",
                   R"({"type": "Material", "shader": "shaders/unlit", "colors": {"_Color": "#ffffff80"}})");
        m_Texture = Assets::Adopt(std::make_unique<Texture>(Vec2i(8, 1), Color::Red())).As<Texture>();
    }

    /// The picture at the centre, showing that much of the texture: from the middle of the second texel to that of
    /// the fourth, with room to spare on either side before the clear one.
    RawImage& Show(float uvX = 1.5f / 8.f, float uvWidth = 2.f / 8.f) {
        m_Texture->SetPixel(6, 0, Color::Clear());
        m_Texture->Apply();
        LoadObjects(fmt::format(R"([{{"name": "Canvas", "template": "ui/Canvas", "children": [
            {{"name": "Back", "rect": {{"inset": [0, 0, 0, 0]}}, "components": {{"Image": {{"color": "#ffffff"}}}}}},
            {{"name": "Picture", "rect": {{"size": [200, 100]}},
              "components": {{"RawImage": {{"uvRect": [{}, 0, {}, 1]}}}}}}]}}])",
                                uvX, uvWidth));
        Get<RawImage>("Picture").SetTexture(m_Texture);
        Step();
        return Get<RawImage>("Picture");
    }

    /// How much of the white behind shows through the picture at that fraction of its width, from 0 to 255: its green.
    static int WhiteThrough(float x) {
        const RectTransform& rect = Object("Picture").GetRectTransform();
        const Rect area = rect.GetRect();
        return PixelAt(RectUtility::LocalToScreen(rect, {area.x + x * area.width, area.Center().y})).g;
    }

    /// Ten pictures of the texture in a column, each showing the part without the clear texel and the part with it in
    /// turn. Returns the draw calls of a frame.
    int DrawCallsOfTenPictures() {
        m_Texture->SetPixel(6, 0, Color::Clear());
        m_Texture->Apply();
        std::string pictures;
        for (int i = 0; i < 10; ++i) {
            pictures += fmt::format(R"(, {{"name": "Picture{}", "rect": {{"position": [0, {}], "size": [100, 40]}},
                "components": {{"RawImage": {{"uvRect": [0.1875, 0, {}, 1]}}}}}})",
                                    i, i * 50 - 250, i % 2 == 0 ? 0.25f : 0.5625f);
        }
        LoadObjects(fmt::format(R"([{{"name": "Canvas", "template": "ui/Canvas", "children": [{{}}{}]}}])", pictures));
        for (int i = 0; i < 10; ++i) Get<RawImage>(fmt::format("Picture{}", i)).SetTexture(m_Texture);
        Graphics::RenderFrame();
        return Graphics::DrawCallCount();
    }

    /// Makes the texture that large, red, with a clear texel there.
    void WithClearTexel(Vec2i size, Vec2i texel) {
        m_Texture = Assets::Adopt(std::make_unique<Texture>(size, Color::Red())).As<Texture>();
        m_Texture->SetPixel(texel.x, texel.y, Color::Clear());
    }

    Ref<Texture> m_Texture;
};

/// Draws, in the overlay, an opaque white square in the bottom-left corner and then, with the same paint, a mesh of a
/// translucent black over its object's rectangle.
class SquareThenMesh final : public Drawable {
public:
    std::optional<DrawOrder> OrderIn(const Camera* camera) override {
        return camera ? std::nullopt : std::optional(DrawOrder{});
    }

    void Draw(Painter& painter) override {
        const Paint paint;
        const std::array<Vertex, 4> square{Vertex{{0.f, 0.f, 0.f}}, Vertex{{0.f, 50.f, 0.f}}, Vertex{{50.f, 50.f, 0.f}},
                                           Vertex{{50.f, 0.f, 0.f}}};
        painter.Quads(paint, square);
        const Rect place = RectUtility::ScreenRect(Object().GetRectTransform());
        const Vec2 min = place.Min(), max = place.Max();
        m_Mesh->SetVertices(
            std::array{Vec3(min, 0.f), Vec3(min.x, max.y, 0.f), Vec3(max, 0.f), Vec3(max.x, min.y, 0.f)});
        m_Mesh->SetColors(std::vector(4, Color::Black().WithAlpha(0.5f)));
        m_Mesh->SetTriangles(std::array{0, 1, 2, 0, 2, 3});
        painter.Submesh(paint, *m_Mesh, 0, Mat4(1.f));
    }

private:
    Ref<Mesh> m_Mesh = Assets::Adopt(std::make_unique<Mesh>()).As<Mesh>();
};

TEST_F(OpaqueDrawing, AnOpaquePictureHidesWhatIsBehindIt) {
    Show();
    for (const float x : {0.01f, 0.5f, 0.99f}) EXPECT_EQ(WhiteThrough(x), 0) << x;
    // The picture is the last thing drawn, and leaves the device without blending.
    Graphics::RenderFrame();
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    // Drawn without blending, each opaque picture takes a draw call apart from the translucent ones around it.
    EXPECT_EQ(DrawCallsOfTenPictures(), 10);
}

/// A driver that draws on a graphics card, where a draw call costs more than blending.
class OpaqueDrawingOnACard : public OpaqueDrawing {
protected:
    void SetUp() override {
        setenv("KESTRUNE_DRAWS_ON", "card", 1);
        OpaqueDrawing::SetUp();
    }
    void TearDown() override {
        OpaqueDrawing::TearDown();
        unsetenv("KESTRUNE_DRAWS_ON");
    }
};

TEST_F(OpaqueDrawingOnACard, OpacityAddsNoDrawCall) {
    EXPECT_EQ(DrawCallsOfTenPictures(), 1);
}

TEST_F(OpaqueDrawing, InAViewWithDepthOpacityAddsNoDrawCall) {
    // Ten small squares, every other one of that colour and the rest translucent, beside a lit cube that needs depth.
    const auto drawCalls = [&](std::string_view everyOther) {
        std::string squares;
        for (int i = 0; i < 10; ++i) {
            squares += fmt::format(R"(, {{"position": [{}, 0], "components": {{"SpriteRenderer":
                {{"size": [0.4, 0.4], "color": "{}"}}}}}})",
                                   i * 0.5f - 2.25f, i % 2 == 0 ? everyOther : "#ffffff80");
        }
        LoadObjects(
            fmt::format(R"([{{"position": [0, 0, -10], "components": {{"Camera": {{"orthographicSize": 4.8}}}}}},
            {{"position": [0, 3], "components": {{"MeshFilter": {{"mesh": "meshes/cube"}},
                                                  "MeshRenderer": {{"material": "materials/lit"}}}}}}{}])",
                        squares));
        Graphics::RenderFrame();
        return Graphics::DrawCallCount();
    };
    EXPECT_EQ(drawCalls("#ffffff"), drawCalls("#ffffff80"));
}

TEST_F(OpaqueDrawing, WhatMayShowWhatIsBehindIsBlended) {
    const struct {
        const char* change;
        std::function<void()> make;
        float x;  ///< Where the white shows, as a fraction of the width.
    } cases[] = {
        // Filtering mixes in the clear texel towards the right edge.
        {"a uv rectangle that reaches the clear texel", [&] { Show(1.5f / 8.f, 4.5f / 8.f); }, 0.99f},
        {"a texture that repeats, with a clear texel at the other end",
         [&] {
             m_Texture->SetWrap(TextureWrap::Repeat);
             m_Texture->SetPixel(0, 0, Color::Clear());
             Show(3.5f / 8.f, 4.5f / 8.f);
             m_Texture->SetPixel(6, 0, Color::Red());
             m_Texture->Apply();
         },
         0.99f},
        {"a texel made clear once drawn",
         [&] { Show(), m_Texture->SetPixel(2, 0, Color::Clear()), m_Texture->Apply(); }, 0.5f},
        {"a colour not quite opaque", [&] { Show().SetColor(Color::White().WithAlpha(0.99f)); }, 0.5f},
        {"a texel not quite opaque", [&] { m_Texture->SetPixel(2, 0, Color::Red().WithAlpha(0.99f)), Show(); }, 0.5f},
        // The device still holds the clear texel: only a change that is applied reaches it.
        {"a clear texel made opaque and not yet applied",
         [&] {
             Show(), m_Texture->SetPixel(2, 0, Color::Clear()), m_Texture->Apply();
             Graphics::RenderFrame();
             m_Texture->SetPixel(2, 0, Color::Red());
             m_Texture->SetFilter(TextureFilter::Nearest);
         },
         0.5f},
        {"a translucent tint", [&] { Show().SetMaterial(Assets::Load<Material>("half")); }, 0.5f},
        {"a translucent mesh after an opaque square of the same paint",
         [&] {
             Show().SetEnabled(false);
             Object("Picture").AddComponent<SquareThenMesh>();
         },
         0.5f},
        // The clear texel is the last that the quad samples, at the end of the row and of its bits' words, or first
        // in the second word.
        {"a clear texel last in a row of 64",
         [&] {
             WithClearTexel({64, 1}, {63, 0}), Show(0.5f, 0.5f);
         },
         0.99f},
        {"a clear texel last in a row of 72",
         [&] {
             WithClearTexel({72, 1}, {71, 0}), Show(0.5f, 0.5f);
         },
         0.99f},
        {"a clear texel first in the second word of the row",
         [&] {
             WithClearTexel({128, 1}, {64, 0}), Show(0.25f, 0.5f);
         },
         (64.5f / 128.f - 0.25f) / 0.5f},
        {"a clear texel in the second row",
         [&] {
             WithClearTexel({8, 2}, {3, 1}), Show();
         },
         0.5f},
    };
    for (const auto& [change, make, x] : cases) {
        SCOPED_TRACE(change);
        m_Texture->SetWrap(TextureWrap::Clamp);
        m_Texture->SetFilter(TextureFilter::Linear);
        m_Texture->Fill(Color::Red());
        make();
        Step();
        EXPECT_GT(WhiteThrough(x), 0);
    }
}

}  // namespace

namespace {

constexpr Color32 BLACK = Color::Black(), RED = Color::Red(), COVER{0x20, 0x40, 0x60, 0xff};

/// A camera that shows 100 pixels to a unit, a red square at the centre of its view and then, over all of it, a quad
/// of one colour that covers it.
class Cover : public EngineTest {
protected:
    void Show(std::string_view more = "") {
        LoadObjects(fmt::format(R"([{{"name": "Camera", "position": [0, 0, -10],
                                      "components": {{"Camera": {{"orthographicSize": 4.8}}}}}},
            {{"components": {{"SpriteRenderer": {{"size": [1, 1], "color": "#ff0000"}}}}}},
            {{"name": "Cover", "components": {{"SpriteRenderer": {{"size": [5.4, 9.6], "color": "#204060",
                                                                   "sortingOrder": 1}}}}}}{}])",
                                more));
    }

    static void Place(Vec3 position, Vec3 scale) {
        Transform& cover = Object("Cover").GetTransform();
        cover.SetPosition(position);
        cover.SetLocalScale(scale);
    }

    static constexpr Vec2 CENTRE{270.f, 480.f};
};

/// Halves its camera's picture, which is premultiplied, and so its alpha.
class Fade final : public Component, public ImageEffect {
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        Material material(Assets::Load<Shader>("fade"));
        Graphics::Blit(source, destination, material);
    }
};

/// Draws over the view, after the cover, a quad from `bottom` to `top`, within `clip`, that samples the texture at
/// `uv`.
class Sheet final : public Drawable {
public:
    std::optional<DrawOrder> OrderIn(const Camera* camera) override {
        return camera ? std::optional(DrawOrder{2}) : std::nullopt;
    }

    void Draw(Painter& painter) override {
        const std::array<Vertex, 4> quad{Vertex{{-2.7f, -4.8f, 0.f}, uv, bottom}, Vertex{{-2.7f, 4.8f, 0.f}, uv, top},
                                         Vertex{{2.7f, 4.8f, 0.f}, uv, top}, Vertex{{2.7f, -4.8f, 0.f}, uv, bottom}};
        painter.Quads({.texture = texture, .clip = clip}, quad);
    }

    Color32 bottom = Color::Red(), top = Color::Blue();
    std::optional<Rect> clip;
    Texture* texture = &Texture::White();
    Vec2 uv;
};

TEST_F(Cover, HidesWhatCameBeforeOnlyWhereItIsSeenOpaqueOverTheWholeView) {
    WriteAsset("feed.json", R"({"type": "RenderTexture", "size": [32, 32]})");
    WriteAsset("monitor.json", R"({"type": "Material", "shader": "shaders/unlit", "textures": {"_MainTex": "feed"}})");
    WriteAsset("fade.shader", R"(#pragma property texture _MainTex
        #pragma blend off
        #pragma fragment
        void main() { o_Color = texture(_MainTex, v_Uv) * 0.5; })");
    WriteAsset("shrunk.shader", R"(#pragma property color _Color 1 1 1 1
        #pragma opaque-where _Color
        #pragma vertex
        out vec4 v_Color;
        void main() {
            gl_Position = u_ViewProjection * u_Model * vec4(a_Position, 1.0) * vec4(0.9, 0.9, 1.0, 1.0);
            v_Color = a_Color;
        }
        #pragma fragment
        in vec4 v_Color;
        void main() { o_Color = v_Color * _Color; })");
    WriteAsset("shrunk.json", R"({"type": "Material", "shader": "shrunk"})");
    WriteAsset("blue.png", Bitmap({8, 8}, Color::Blue()).EncodePng());
    const Ref<Texture> picture = Assets::Adopt(std::make_unique<Texture>(Vec2i(2), Color::Red())).As<Texture>();
    const Color32 halfOverRed(0x10 + 0x80, 0x20, 0x30, 0xff);
    const auto above = [](std::string_view viewport) {
        return fmt::format(R"(, {{"name": "Above", "position": [0, 0, -10], "components": {{"Camera":
                {{"orthographicSize": 4.8, "depth": 1, "viewport": {}, "clear": false, "main": false}}}}}})",
                           viewport);
    };
    // The cover goes to the upper camera.
    const auto upper = [] {
        Object("Cover").SetLayer(3);
        Camera::Main()->SetCullingMask(LayerMask::Everything().Without(3));
        Object("Above").GetComponent<Camera>()->SetCullingMask(LayerMask{}.With(3));
    };
    const auto tint = [](Color color) { Get<SpriteRenderer>("Cover").Properties().SetColor("_Color", color); };
    const struct {
        const char* change;
        std::string more;  ///< Objects beside those of `Show`.
        std::function<void()> make;
        Vec2 pixel;
        testing::Matcher<Color32> looks;
    } cases[] = {
        // First, so that no earlier frame left red where the camera under it draws red.
        {"a camera over this one whose image effect leaves its picture translucent",
         R"(, {"name": "Above", "position": [0, 0, -10], "components": {"Camera":
                {"orthographicSize": 4.8, "depth": 1, "clear": false, "main": false}}})",
         [] {
             Object("Cover").SetLayer(3);
             Camera::Main()->SetCullingMask(LayerMask::Everything().Without(3));
             Object("Above").GetComponent<Camera>()->SetCullingMask(LayerMask{}.With(3));
             Object("Above").AddComponent<Fade>();
         },
         CENTRE, IsColor(halfOverRed, 2)},
        // Each of these two reaches past one side of the camera under it.
        {"a camera over its right half that covers its own view",
         above("[0.5, 0, 1, 1]"),
         upper,
         {230, 480},
         IsColor(RED)},
        {"a camera over its left half that covers its own view",
         above("[0, 0, 0.5, 1]"),
         upper,
         {310, 480},
         IsColor(RED)},
        {"a pixel short of the left edge",
         "",
         [] {
             Place({0.005f, 0.f, 0.f}, {5.39f / 5.4f, 1.f, 1.f});
         },
         {0, 480},
         IsColor(BLACK, 0)},
        {"two pixels short of the top edge",
         "",
         [] {
             Place({0.f, -0.01f, 0.f}, {1.f, 9.58f / 9.6f, 1.f});
         },
         {270, 959},
         IsColor(BLACK, 0)},
        {"a translucent tint from a property block", "", [&] { tint(Color::White().WithAlpha(0.5f)); }, CENTRE,
         IsColor(halfOverRed, 2)},
        {"an opaque grey tint", "",
         [&] {
             tint({0.5f, 0.5f, 0.5f, 1.f});
         },
         CENTRE, IsColor(Color32(0x10, 0x20, 0x30, 0xff), 1)},
        {"a quad that samples a blue texel of the atlas", "",
         [] {
             const TextureRegion blue = Assets::Load<Sprite>("blue")->Region(1.f);
             ASSERT_EQ(blue.texture.Get(), Atlas::White().texture.Get());
             Sheet& sheet = *Object("Cover").AddComponent<Sheet>();
             sheet.bottom = sheet.top = Color::White();
             sheet.texture = blue.texture.Get();
             sheet.uv = blue.uv.Center();
         },
         CENTRE, IsColor(Color::Blue())},
        {"an opaque picture of its own over the screen",
         R"(, {"template": "ui/Canvas", "children": [{"name": "Picture", "rect": {"inset": [0, 0, 0, 0]},
                                                      "components": {"RawImage": {}}}]})",
         [&] { Get<RawImage>("Picture").SetTexture(picture); }, CENTRE, IsColor(RED)},
        {"a clip to the lower half of the screen",
         "",
         [] {
             Sheet& sheet = *Object("Cover").AddComponent<Sheet>();
             sheet.top = Color::Red();
             sheet.clip = Rect{0.f, 0.f, 540.f, 480.f};
         },
         {270, 900},
         IsColor(COVER)},
        {"colours that change across it",
         "",
         [] { Object("Cover").AddComponent<Sheet>(); },
         {270, 955},
         IsColor(Color::Blue())},
        {"a shader that draws it smaller",
         "",
         [] { Get<SpriteRenderer>("Cover").SetSharedMaterial(Assets::Load<Material>("shrunk")); },
         {0, 480},
         IsColor(BLACK, 0)},
        {"behind an orthographic camera", "",
         [] {
             Place({0.f, 0.f, -11.f}, Vec3(1.f));
         },
         CENTRE, IsColor(RED)},
        {"beyond its far plane", "",
         [] {
             Place({0.f, 0.f, 995.f}, Vec3(1.f));
         },
         CENTRE, IsColor(RED)},
        {"behind the eye of a perspective camera", "",
         [] {
             Camera::Main()->SetOrthographic(false);
             Place({0.f, 0.f, -15.f}, {100.f, 100.f, 1.f});
         },
         CENTRE, IsColor(RED)},
        // The lit cube writes depth, which keeps the quad behind it from covering it.
        {"in a pass that draws with depth",
         R"(, {"position": [0, 0, -1], "components": {"MeshFilter": {"mesh": "meshes/cube"},
                                                     "MeshRenderer": {"material": "materials/lit"}}})",
         [] {}, CENTRE, testing::Not(IsColor(COVER))},
        {"a camera that draws into a texture shown over the cover",
         R"(, {"position": [50, 0, -10], "components": {"Camera": {"target": "feed", "background": "#ff0000"}}},
              {"components": {"MeshFilter": {"mesh": "meshes/quad"},
                              "MeshRenderer": {"material": "monitor", "sortingOrder": 2}}})",
         [] {}, CENTRE, IsColor(RED)},
    };
    for (const auto& [change, more, make, pixel, looks] : cases) {
        Show(more);
        make();
        EXPECT_THAT(PixelAt(pixel), looks) << change;
    }
}

TEST_F(Cover, TakesItsRuleFromTheDefaultMaterialThatTheAssetsGive) {
    WriteAsset("materials/default.json", R"({"type": "Material", "shader": "dim"})");
    WriteAsset("dim.shader", R"(#pragma property color _Color 1 1 1 1
        #pragma property texture _MainTex
        #pragma fragment
        void main() { o_Color = vec4(v_Color.rgb * 0.5, 1.0); })");
    Show();
    EXPECT_THAT(PixelAt(CENTRE), IsColor(Color32(0x10, 0x20, 0x30, 0xff), 1));
}

}  // namespace
