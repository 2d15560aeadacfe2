#include "engine/render/Material.h"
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

    Ref<Texture> m_Texture;
};

TEST_F(OpaqueDrawing, AnOpaquePictureHidesWhatIsBehindIt) {
    Show();
    for (const float x : {0.01f, 0.5f, 0.99f}) EXPECT_EQ(WhiteThrough(x), 0) << x;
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
        {"a translucent tint", [&] { Show().SetMaterial(Assets::Load<Material>("half")); }, 0.5f},
    };
    for (const auto& [change, make, x] : cases) {
        SCOPED_TRACE(change);
        m_Texture->SetWrap(TextureWrap::Clamp);
        m_Texture->Fill(Color::Red());
        make();
        Step();
        EXPECT_GT(WhiteThrough(x), 0);
    }
}

}  // namespace
