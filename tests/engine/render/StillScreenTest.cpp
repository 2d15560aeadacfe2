#include <cstdlib>

#include <GLES3/gl31.h>
#include <SDL2/SDL_events.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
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
        ShowScreen();
    }

    /// A canvas over a camera that shows nothing yet, and what the rows of the table switch on.
    void ShowScreen() {
        Time::SetScale(1.f);
        LoadObjects(R"([{"name": "Canvas", "template": "ui/Canvas", "children": [
            {"name": "Back", "rect": {"inset": [0, 0, 0, 0]}, "components": {"Image": {"color": "#203040"}}},
            {"name": "Box", "rect": {"size": [200, 200]},
             "components": {"Image": {"color": "#ff8000"}, "Button": {"pressedColor": "#808080"}}},
            {"name": "Picture", "rect": {"position": [0, 300], "size": [64, 64]}, "components": {"RawImage": {}}},
            {"name": "Mask", "active": false, "rect": {"position": [0, -300], "size": [100, 100]}, "components": {"RectMask": {}},
             "children": [{"rect": {"size": [300, 300]}, "components": {"Image": {"color": "#00ff00"}}}]},
            {"name": "Cover", "active": false, "rect": {"inset": [0, 0, 0, 0]}, "components": {"Image": {"color": "#102030"}}}]},
            {"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 4.8, "background": "#400000"}}},
            {"name": "Mesh", "active": false, "position": [-1, -3, 0], "components": {"MeshFilter": {"mesh": "meshes/quad"}, "MeshRenderer": {}}},
            {"name": "Filmed", "position": [100, 0, 0], "components": {"SpriteRenderer": {"size": [1, 1], "color": "#ff0000"}}},
            {"name": "Filming", "active": false, "position": [100, 0, -10], "components": {"Camera": {"orthographicSize": 1}}},
            {"name": "Shadows", "active": false, "children": [
                {"rotation": [60, 0, 0], "components": {"DirectionalLight": {"shadowRange": 5, "color": "#808080"}}},
                {"position": [0, 0, 2], "scale": [9, 9], "components": {"MeshFilter": {"mesh": "meshes/quad"}, "MeshRenderer": {"material": "materials/lit"}}},
                {"name": "Caster", "position": [0, 2, 0], "components": {"MeshFilter": {"mesh": "meshes/cube"},
                 "MeshRenderer": {"material": "materials/lit", "shadows": "ShadowsOnly"}}}]}])");
        Step(3);
    }

    /// How many frames were drawn for the window in that many more.
    std::int64_t FramesDrawnIn(int frames) {
        const std::int64_t before = Graphics::FramesShown();
        Step(frames);
        return Graphics::FramesShown() - before;
    }
};

/// Fills its picture with one colour.
class Tint final : public Component, public ImageEffect {
public:
    void OnRenderImage(RenderTexture&, RenderTexture& destination) override { Graphics::Clear(destination, color); }

    Color color = Color::Blue();
};

void LoseWindowPicture(std::uint8_t how) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = how;
    SDL_PushEvent(&event);
}

Ref<Texture> Checkers() {
    Bitmap pixels(Vec2i(2), Color::White());
    pixels.At(0, 0) = pixels.At(1, 1) = Color::Black();
    return Assets::Adopt(std::make_unique<Texture>(std::move(pixels))).As<Texture>();
}

Ref<RenderTexture> NewRenderTexture() {
    return Assets::Adopt(std::make_unique<RenderTexture>(Vec2i(64))).As<RenderTexture>();
}

TEST_F(StillScreen, IsNotDrawnAgainUntilSomethingInItChanges) {
    EXPECT_EQ(FramesDrawnIn(30), 0);

    WriteAsset("clock.shader", R"(#pragma fragment
        void main() { o_Color = vec4(fract(u_Time), 0.0, 0.0, 1.0); })");
    WriteAsset("clock.json", R"({"type": "Material", "shader": "clock"})");
    const Ref<Texture> texture = Assets::Adopt(std::make_unique<Texture>(Vec2i(4), Color::Red())).As<Texture>();
    Ref<Texture> checkers;
    Ref<RenderTexture> target;
    Ref<Tint> tint;
    const auto showInPicture = [](Ref<Texture> shown) { Get<RawImage>("Picture").SetTexture(shown); };
    const auto showWorld = [] { Object("Back").SetActive(false); };

    struct Row {
        const char* change;
        std::function<void()> make;
        /// Puts up what the change needs on the screen, which is then let stand still.
        std::function<void()> setUp = {};
        /// Ends a change that goes on by itself.
        std::function<void()> stop = {};
        /// Else the screen is drawn in every frame, since the record cannot see into what draws it.
        bool seenInto = true;
    };
    const Row rows[] = {
        {"a colour", [] { Get<Image>("Box").SetColor(Color::Green()); }},
        {"a place", [] { Object("Box").GetTransform().SetLocalPosition({10.f, 0.f, 0.f}); }},
        {"a texture", [&] { showInPicture(texture); }},
        {"its pixels, applied", [&] { texture->SetPixel(0, 0, Color::Blue()), texture->Apply(); },
         [&] { showInPicture(texture); }},
        {"a hidden object", [] { Object("Picture").SetActive(false); }},
        {"the screen's size", [] { Input::Inject(InputEvents::Resize{{600, 900}, {}}); }},
        {"a redraw", [] { Graphics::Redraw(); }},
        {"the window exposed", [] { LoseWindowPicture(SDL_WINDOWEVENT_EXPOSED); }},
        {"the window shown again", [] { LoseWindowPicture(SDL_WINDOWEVENT_SHOWN); }},
        {"the window restored", [] { LoseWindowPicture(SDL_WINDOWEVENT_RESTORED); }},
        {"the window maximized", [] { LoseWindowPicture(SDL_WINDOWEVENT_MAXIMIZED); }},
        {"a clip rectangle", [] { Object("Mask").GetRectTransform().SetSizeDelta({120.f, 100.f}); },
         [] { Object("Mask").SetActive(true); }},
        {"a mesh renderer's transform", [] { Object("Mesh").GetTransform().SetPosition({1.f, -3.f, 0.f}); },
         [&] { showWorld(), Object("Mesh").SetActive(true); }},
        {"a camera's background", [] { Get<Camera>("Camera").SetBackground(Color::Blue()); }, showWorld},
        {"the time, for a shader that reads it", [] { Time::SetScale(1.f); },
         [&] {
             Time::SetScale(0.f);
             Object("Box").GetComponent<Image>()->SetMaterial(Assets::Load<Material>("clock"));
         },
         [] { Time::SetScale(0.f); }},
        {"a texture's filter", [&] { checkers->SetFilter(TextureFilter::Nearest); },
         [&] { showInPicture(checkers = Checkers()); }},
        {"a texture filled by a blit", [&] { Graphics::Blit(*Checkers(), *target); },
         [&] { showInPicture(target = NewRenderTexture()); }},
        {"a camera's picture in a texture", [] { Get<SpriteRenderer>("Filmed").SetColor(Color::Green()); },
         [&] {
             Get<Camera>("Filming").SetTarget(target = NewRenderTexture());
             Object("Filming").SetActive(true);
             showInPicture(target);
         }},
        {"a shadow cast by a shadows-only caster",
         [] { Object("Caster").GetTransform().SetPosition({1.f, 2.f, 0.f}); },
         [&] { showWorld(), Object("Shadows").SetActive(true); }, {}, false},
        {"the output of an image effect", [&] { tint->color = Color::Green(); },
         [&] { showWorld(), tint = Object("Camera").AddComponent<Tint>(); }, {}, false},
    };
    for (const Row& row : rows) {
        if (row.setUp) {
            ShowScreen();
            row.setUp();
            Step(3);
            EXPECT_EQ(FramesDrawnIn(10), row.seenInto ? 0 : 10) << "before " << row.change;
        }
        row.make();
        EXPECT_EQ(FramesDrawnIn(1), 1) << row.change;
        if (row.stop) row.stop();
        EXPECT_EQ(FramesDrawnIn(10), row.seenInto ? 0 : 10) << "after " << row.change;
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
