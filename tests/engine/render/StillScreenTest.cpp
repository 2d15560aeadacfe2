#include <array>
#include <cstdlib>

#include <GLES3/gl31.h>
#include <SDL2/SDL_events.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Sprite.h"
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
            {"name": "Picture", "rect": {"position": [0, 300], "size": [64, 64]}, "components": {"RawImage": {"uvRect": [0, 0, 1.5, 1.5]}}},
            {"name": "Cover", "active": false, "rect": {"inset": [0, 0, 0, 0]}, "components": {"Image": {"color": "#102030"}}}]},
            {"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 4.8, "background": "#400000"}}},
            {"name": "Mesh", "active": false, "position": [-1, -3, 0], "components": {"MeshFilter": {"mesh": "meshes/quad"}, "MeshRenderer": {}}},
            {"name": "Wall", "active": false, "position": [0, -3, 0], "scale": [2, 2], "components": {"MeshFilter": {"mesh": "meshes/quad"}, "MeshRenderer": {"material": "materials/lit"}}},
            {"name": "Filmed", "position": [100, 0, 0], "components": {"SpriteRenderer": {"size": [1, 1], "color": "#ff0000"}}},
            {"name": "Filming", "active": false, "position": [100, 0, -10], "components": {"Camera": {"orthographicSize": 1}}},
            {"name": "Painting", "active": false, "position": [100, 0, -10], "components": {"Camera": {"orthographicSize": 1, "clear": false}}},
            {"name": "Shown", "active": false, "position": [100, 0, 1], "scale": [2, 2], "components": {"MeshFilter": {"mesh": "meshes/quad"}, "MeshRenderer": {}}},
            {"name": "FilmingLater", "active": false, "position": [200, 0, -10], "components": {"Camera": {"orthographicSize": 1, "depth": 1}}},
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

/// Paints in the overlay what some rows change: squares cut to `clip`, triangles between the corners of a square, and a
/// submesh of one of two meshes, each of two triangles, which have the same version.
class Painted final : public Drawable {
public:
    std::optional<DrawOrder> OrderIn(const Camera* camera) override {
        return camera ? std::nullopt : std::optional(DrawOrder{});
    }
    void Draw(Painter& painter) override {
        const auto corner = [](float x, float y) {
            return Vertex{.position = {x, y, 0.f}, .uv = Atlas::White().uv.Min()};
        };
        const Vertex squares[] = {corner(0, 0),  corner(0, 50),  corner(50, 50),  corner(50, 0),
                                  corner(50, 0), corner(50, 50), corner(100, 50), corner(100, 0)};
        const Paint white{.texture = Atlas::White().texture.Get()};
        Paint cut = white;
        cut.clip = clip;
        painter.Quads(cut, std::span(squares).first(4 * squareCount));
        const Mat4 above = ComposeMatrix({0.f, 100.f, 0.f}, Quat(), Vec3(1.f));
        painter.Triangles(white, std::span(squares).first(4), triangles, &above);
        painter.Submesh(white, *m_Meshes[mesh], submesh, ComposeMatrix({0.f, 200.f, 0.f}, Quat(), {50.f, 50.f, 1.f}));
    }

    Rect clip{0.f, 0.f, 75.f, 30.f};
    std::size_t squareCount = 1;
    std::vector<std::uint32_t> triangles{0, 1, 2};
    int mesh = 0;
    int submesh = 0;

private:
    void OnCreate() override {
        const int triangles[2][2][3] = {{{0, 1, 2}, {0, 2, 3}}, {{1, 2, 3}, {0, 1, 3}}};
        for (int i = 0; i < 2; ++i) {
            m_Meshes[i] = Assets::Adopt(std::make_unique<Mesh>()).As<Mesh>();
            m_Meshes[i]->SetVertices(
                std::array{Vec3(0.f), Vec3(0.f, 1.f, 0.f), Vec3(1.f, 1.f, 0.f), Vec3(1.f, 0.f, 0.f)});
            m_Meshes[i]->SetSubmeshCount(2);
            for (int part = 0; part < 2; ++part) m_Meshes[i]->SetTriangles(triangles[i][part], part);
        }
    }

    Ref<Mesh> m_Meshes[2];
};

/// Draws a debug line across the world in each frame, which the wall hides where it is in front when `depthTest`.
class LineEachFrame final : public Component {
public:
    bool depthTest = false;

private:
    void OnUpdate() override { Graphics::DebugLine({-3.f, -3.f, 5.f}, {3.f, -3.f, 5.f}, Color::Red(), 0.f, depthTest); }
};

/// Reports the window event to the program, and then one that keeps the picture.
void LoseWindowPicture(std::uint8_t how) {
    for (const std::uint8_t what : {how, std::uint8_t(SDL_WINDOWEVENT_FOCUS_GAINED)}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }
}

Ref<Texture> Checkers(Color32 dark = Color::Black()) {
    const Color32 white = Color::White();
    const Ref<Texture> texture = Assets::Adopt(std::make_unique<Texture>(Vec2i(2), white)).As<Texture>();
    texture->SetPixels(std::array{dark, white, white, dark});
    texture->Apply();
    return texture;
}

Ref<RenderTexture> NewRenderTexture() {
    return Assets::Adopt(std::make_unique<RenderTexture>(Vec2i(64))).As<RenderTexture>();
}

TEST_F(StillScreen, IsNotDrawnAgainUntilSomethingInItChanges) {
    EXPECT_EQ(FramesDrawnIn(30), 0);

    WriteAsset("clock.shader", R"(#pragma fragment
        void main() { o_Color = vec4(fract(u_Time), 0.0, 0.0, 1.0); })");
    WriteAsset("clock.json", R"({"type": "Material", "shader": "clock"})");
    WriteAsset("half.shader", R"(#pragma fragment
        void main() { o_Color = v_Color * 0.5; })");
    WriteAsset("half.json", R"({"type": "Material", "shader": "half"})");
    WriteAsset("plain.json", R"({"type": "Material", "shader": "shaders/unlit"})");
    const Ref<Texture> texture = Assets::Adopt(std::make_unique<Texture>(Vec2i(4), Color::Red())).As<Texture>();
    Ref<Texture> checkers;
    Ref<RenderTexture> target;
    Ref<Tint> tint;
    const auto showInPicture = [](Ref<Texture> shown) { Get<RawImage>("Picture").SetTexture(shown); };
    const auto showWorld = [] { Object("Back").SetActive(false); };
    const auto showMesh = [&] { showWorld(), Object("Mesh").SetActive(true); };
    Ref<Painted> painted;
    const auto paint = [&] { painted = Spawn<Painted>(); };
    Ref<LineEachFrame> line;
    Material* material = nullptr;
    const auto film = [&](const char* camera, Ref<RenderTexture> into) {
        Get<Camera>(camera).SetTarget(into);
        Object(camera).SetActive(true);
        showInPicture(into);
    };
    // One camera films what shows the texture that a later one films into.
    const auto filmChain = [&](const std::function<void()>& showTarget) {
        Object("Filmed").GetTransform().SetPosition({200.f, 0.f, 0.f});
        Get<Camera>("FilmingLater").SetTarget(target = NewRenderTexture());
        Object("Shown").SetActive(true);
        showTarget();
        film("Filming", NewRenderTexture());
    };
    const auto recolourFilmed = [] { Get<SpriteRenderer>("Filmed").SetColor(Color::Green()); };

    struct Row {
        const char* change;
        std::function<void()> make;
        /// Puts up what the change needs on a screen of its own, which is then let stand still.
        std::function<void()> setUp = {};
        /// Ends, after its first frame, a change that would go on by itself.
        std::function<void()> stop = {};
        /// How many of the next ten frames are drawn: all of them while the screen shows what the record cannot see
        /// into.
        int drawnAfter = 0;
    };
    const Row rows[] = {
        {"a colour", [] { Get<Image>("Box").SetColor(Color::Green()); }},
        {"a place",
         [] {
             Object("Box").GetTransform().SetLocalPosition({10.f, 0.f, 0.f});
         }},
        {"a texture", [&] { showInPicture(texture); }},
        {"its pixels, applied", [&] { texture->SetPixel(0, 0, Color::Blue()), texture->Apply(); },
         [&] { showInPicture(texture); }},
        {"a hidden object", [] { Object("Picture").SetActive(false); }},
        {"the screen's size",
         [] {
             Input::Inject(InputEvents::Resize{{600, 900}, {}});
         }},
        {"a redraw", [] { Graphics::Redraw(); }},
        {"the window exposed", [] { LoseWindowPicture(SDL_WINDOWEVENT_EXPOSED); }},
        {"the window shown again", [] { LoseWindowPicture(SDL_WINDOWEVENT_SHOWN); }},
        {"the window restored", [] { LoseWindowPicture(SDL_WINDOWEVENT_RESTORED); }},
        {"the window maximized", [] { LoseWindowPicture(SDL_WINDOWEVENT_MAXIMIZED); }},
        {"a clip rectangle", [&] { painted->clip.height = 40.f; }, paint},
        {"a square fewer after the same", [&] { painted->squareCount = 1; },
         [&] { paint(), painted->squareCount = 2; }},
        {"a triangle more between the same corners", [&] { painted->triangles = {0, 1, 2, 0, 2, 3}; }, paint},
        {"other triangles between the same corners",
         [&] {
             painted->triangles = {0, 2, 3};
         },
         paint},
        {"another submesh of the same mesh", [&] { painted->submesh = 1; }, paint},
        {"another mesh of the same version", [&] { painted->mesh = 1; }, paint},
        {"a debug line's depth test", [&] { line->depthTest = true; },
         [&] {
             showWorld(), Object("Wall").SetActive(true);
             line = Object("Camera").AddComponent<LineEachFrame>();
         }},
        {"a mesh renderer's transform",
         [] {
             Object("Mesh").GetTransform().SetPosition({1.f, -3.f, 0.f});
         },
         showMesh},
        {"a material's value", [&] { material->SetColor(Color::Green()); },
         [&] {
             showMesh(), material = &Get<Renderer>("Mesh").OwnMaterial();
             material->SetColor(Color::Red());
         }},
        {"the pixels of a material's texture, applied",
         [&] { checkers->SetPixel(0, 0, Color::Red()), checkers->Apply(); },
         [&] { showMesh(), Get<Renderer>("Mesh").OwnMaterial().SetMainTexture(checkers = Checkers()); }},
        {"another material of the same values", [] { Get<Image>("Box").SetMaterial(Assets::Load<Material>("half")); },
         [] { Get<Image>("Box").SetMaterial(Assets::Load<Material>("plain")); }},
        {"another texture of the same version", [&] { showInPicture(Checkers(Color::Blue())); },
         [&] { showInPicture(Checkers()); }},
        {"a property block's value", [] { Get<Renderer>("Mesh").Properties().SetColor("_Color", Color::Green()); },
         [&] { showMesh(), Get<Renderer>("Mesh").Properties().SetColor("_Color", Color::Red()); }},
        {"a camera's place",
         [] {
             Object("Camera").GetTransform().SetPosition({0.5f, 0.f, -10.f});
         },
         showMesh},
        {"a camera's background", [] { Get<Camera>("Camera").SetBackground(Color::Blue()); }, showWorld},
        {"the time, for a shader that reads it", [] { Time::SetScale(1.f); },
         [] {
             Time::SetScale(0.f);
             Get<Image>("Box").SetMaterial(Assets::Load<Material>("clock"));
         },
         [] { Time::SetScale(0.f); }},
        {"a texture's filter", [&] { checkers->SetFilter(TextureFilter::Nearest); },
         [&] { showInPicture(checkers = Checkers()); }},
        {"a texture's wrap", [&] { checkers->SetWrap(TextureWrap::Repeat); },
         [&] { showInPicture(checkers = Checkers()); }},
        {"a texture filled with one colour, applied", [&] { checkers->Fill(Color::Red()), checkers->Apply(); },
         [&] { showInPicture(checkers = Checkers()); }},
        {"a texture filled by a blit", [&] { Graphics::Blit(*Checkers(), *target); },
         [&] { showInPicture(target = NewRenderTexture()); }},
        {"a camera's picture in a texture", recolourFilmed, [&] { film("Filming", target = NewRenderTexture()); }},
        {"a camera's target", [&] { Get<Camera>("Filming").SetTarget(target); },
         [&] { film("Filming", NewRenderTexture()), showInPicture(target = NewRenderTexture()); }},
        {"a camera that draws over what its texture held",
         [] { Object("Painting").SetActive(true); },
         [&] {
             film("Painting", NewRenderTexture());
             Object("Painting").SetActive(false);
         },
         {},
         10},
        {"a camera that draws a texture that one before it shows through a property",
         [] { Object("FilmingLater").SetActive(true); },
         [&] { filmChain([&] { Get<Renderer>("Shown").Properties().SetTexture("_MainTex", target); }); },
         {},
         10},
        {"a camera that draws a texture that one before it shows through a material",
         [] { Object("FilmingLater").SetActive(true); },
         [&] { filmChain([&] { Get<Renderer>("Shown").OwnMaterial().SetMainTexture(target); }); },
         {},
         10},
        {"a camera that draws a texture that one before it shows as a sprite",
         [] { Object("FilmingLater").SetActive(true); },
         [&] {
             filmChain([&] {
                 Get<Renderer>("Shown").SetEnabled(false);
                 Object("Shown").AddComponent<SpriteRenderer>()->SetSprite(
                     Assets::Adopt(std::make_unique<Sprite>(target)).As<Sprite>());
             });
         },
         {},
         10},
        {"a shadow cast by a shadows-only caster",
         [] {
             Object("Caster").GetTransform().SetPosition({1.f, 2.f, 0.f});
         },
         [&] { showWorld(), Object("Shadows").SetActive(true); }},
        {"an image effect, on and then off", [&] { tint->SetEnabled(true); },
         [&] {
             showWorld();
             tint = Object("Camera").AddComponent<Tint>();
             tint->SetEnabled(false);
         },
         [&] { tint->SetEnabled(false); }, 1},
    };
    for (const Row& row : rows) {
        if (row.setUp) {
            ShowScreen();
            row.setUp();
            Step(3);
            EXPECT_EQ(FramesDrawnIn(10), 0) << "before " << row.change;
        }
        row.make();
        EXPECT_EQ(FramesDrawnIn(1), 1) << row.change;
        if (row.stop) row.stop();
        EXPECT_EQ(FramesDrawnIn(10), row.drawnAfter) << "after " << row.change;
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
