#include <cstdlib>

#include <GLES3/gl31.h>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UITweens.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

using namespace Engine;
using namespace Testing;

namespace {

/// A window that the processor draws, and the frames drawn for it.
class StillScreen : public EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        m_Options.headless = false;
        Start();
        LoadObjects(R"([{"name": "Canvas", "template": "ui/Canvas", "children": [
            {"name": "Back", "rect": {"inset": [0, 0, 0, 0]}, "components": {"Image": {"color": "#203040"}}},
            {"name": "Box", "rect": {"size": [200, 200]},
             "components": {"Image": {"color": "#ff8000"}, "Button": {"pressedColor": "#808080"}}},
            {"name": "Picture", "rect": {"position": [0, 300], "size": [64, 64]}, "components": {"RawImage": {}}},
            {"name": "Cover", "active": false, "rect": {"inset": [0, 0, 0, 0]}, "components": {"Image": {"color": "#102030"}}}]}])");
        Step(3);
    }

    /// How many frames were drawn for the window in that many more.
    std::int64_t FramesDrawnIn(int frames) {
        const std::int64_t before = Graphics::FramesShown();
        Step(frames);
        return Graphics::FramesShown() - before;
    }
};

TEST_F(StillScreen, IsNotDrawnAgainUntilSomethingInItChanges) {
    EXPECT_EQ(FramesDrawnIn(30), 0);

    const Ref<Texture> texture = Assets::Adopt(std::make_unique<Texture>(Vec2i(4), Color::Red())).As<Texture>();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a colour", [] { Get<Image>("Box").SetColor(Color::Green()); }},
        {"a place",
         [] {
             Object("Box").GetTransform().SetLocalPosition({10.f, 0.f, 0.f});
         }},
        {"a texture", [&] { Get<RawImage>("Picture").SetTexture(texture); }},
        {"its pixels, applied", [&] { texture->SetPixel(0, 0, Color::Blue()), texture->Apply(); }},
        {"a hidden object", [] { Object("Picture").SetActive(false); }},
        {"the screen's size",
         [] {
             Input::Inject(InputEvents::Resize{{600, 900}, {}});
         }},
        {"a redraw", [] { Graphics::Redraw(); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_EQ(FramesDrawnIn(1), 1) << change;
        EXPECT_EQ(FramesDrawnIn(10), 0) << change;
    }
}

TEST_F(StillScreen, IsNotDrawnForWhatAnOpaqueLayerOverItHides) {
    Object("Cover").SetActive(true);
    EXPECT_EQ(FramesDrawnIn(1), 1);
    EXPECT_EQ(CountPixels(Graphics::ReadScreen(), Color32(0x10, 0x20, 0x30, 0xff)), Screen::Width() * Screen::Height());

    Get<Image>("Box").SetColor(Color::Green());
    Object("Picture").SetActive(false);
    EXPECT_EQ(FramesDrawnIn(10), 0);
    Get<Image>("Cover").SetColor(Color::Black().WithAlpha(0.9f));
    EXPECT_EQ(FramesDrawnIn(1), 1);
    EXPECT_THAT(PixelAt(Vec2(Screen::Size()) / 2.f), IsColor(Color{0.f, 0.1f, 0.f})) << "the box shows through";
}

TEST_F(StillScreen, AFrameThatNeedsDepthLooksOnTheWindowAsOnAScreenshot) {
    // The wall writes depth, which hides the red square behind it.
    LoadObjects(R"([{"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 4.8}}},
        {"scale": [4, 4], "components": {"MeshFilter": {"mesh": "meshes/quad"}, "MeshRenderer": {"material": "materials/lit"}}},
        {"position": [0, 0, 1], "components": {"SpriteRenderer": {"size": [1, 1], "color": "#ff0000"}}}])");
    EXPECT_EQ(FramesDrawnIn(1), 1);
    const Vec2i centre = Screen::Size() / 2;
    Color32 shown;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(centre.x, centre.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &shown);

    EXPECT_THAT(shown, IsColor(PixelAt(Vec2(centre))));
    EXPECT_THAT(shown, testing::Not(IsColor(Color::Red())));
}

TEST_F(StillScreen, IsNotDrawnForAMeshRewrittenEachFrameAsItWas) {
    Object("Back").SetActive(false);
    LoadObjects(R"([{"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 4.8}}},
        {"name": "Mesh", "scale": [3, 3], "components": {"MeshFilter": {"mesh": "meshes/quad"}, "MeshRenderer": {}}}])");
    Mesh& mesh = Get<MeshFilter>("Mesh").OwnMesh();
    std::vector<Vec3> vertices = mesh.Vertices();
    const std::vector<Color> colors(vertices.size(), Color::White());
    const auto rewrite = [&] {
        mesh.SetVertices(vertices);
        mesh.SetColors(colors);
    };
    rewrite();
    Step(3);

    std::int64_t drawn = 0;
    for (int frame = 0; frame < 10; ++frame) rewrite(), drawn += FramesDrawnIn(1);
    EXPECT_EQ(drawn, 0);
    vertices[0].x += 0.25f;
    rewrite();
    EXPECT_EQ(FramesDrawnIn(1), 1) << "a vertex moved";
}

TEST_F(StillScreen, IsDrawnAtOnceForATapAndInEveryFrameOfATween) {
    const Vec2 box = Vec2(Screen::Size()) / 2.f;
    const std::int64_t before = Graphics::FramesShown();
    Press(box);
    EXPECT_EQ(Graphics::FramesShown(), before + 1) << "the button takes its pressed colour in the frame of the press";
    Release(box);
    EXPECT_EQ(Graphics::FramesShown(), before + 2);
    EXPECT_EQ(FramesDrawnIn(10), 0);

    TweenAlpha(Get<Image>("Box"), 0.f, 0.5f);
    EXPECT_EQ(FramesDrawnIn(20), 20);
    Step(20);
    EXPECT_EQ(FramesDrawnIn(10), 0);
}

}  // namespace
