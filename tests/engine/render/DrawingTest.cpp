/*
 * Renders small scenes and checks the pixels and the number of draw calls. Most tests write
 * assets, load objects beside a fixed camera through Show, then read the picture back, change one
 * thing and read again. Sizes are chosen so that expected pixel counts follow from 100 pixels to a
 * unit on a screen of 540 by 960. The tests cover sprites, meshes, lines, materials, several
 * cameras, image effects, light and shadow, and what remains when an asset is broken.
 */
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr Color BLACK = Color::Black(), WHITE = Color::White(), RED = Color::Red(), GREEN = Color::Green(),
                BLUE = Color::Blue();

/// The camera shows 100 pixels to a unit, with the origin at (270, 480).
class Drawing : public EngineTest {
protected:
    void SetUp() override {
        Start();
        // SVG counts y downwards, so the red square is the upper left quarter of the flag and the
        // other three are blue. Many tests tell flips, tiling and texture placement by that
        // corner.
        WriteAsset("flag.svg", R"(<svg width="100" height="100"><rect width="100" height="100" fill="blue"/>
                                  <rect width="50" height="50" fill="red"/></svg>)");
    }

    // Takes the objects as JSON separated by commas, without the enclosing brackets, and puts them
    // after the camera. An orthographicSize of 4.8 is half the height of the view: 9.6 units over
    // 960 pixels.
    void Show(std::string_view objects) {
        LoadObjects(fmt::format(R"([{{"name": "Camera", "position": [0, 0, -10],
                                      "components": {{"Camera": {{"orthographicSize": 4.8}}}}}}, {}])",
                                objects));
    }

    static Color32 At(float x, float y) { return PixelAt(Vec2(Camera::Main()->WorldToScreenPoint({x, y, 0.f}))); }

    static int DrawCalls() {
        Graphics::RenderFrame();
        return Graphics::DrawCallCount();
    }
};

TEST_F(Drawing, SpritesStandUprightAroundTheirPivotAndFlip) {
    WriteAsset("flag.json", R"({"type": "Sprite", "pivot": [0, 0], "pixelsPerUnit": 50})");
    Show(R"({"name": "Flag", "components": {"SpriteRenderer": {"sprite": "flag"}}})");
    EXPECT_THAT(At(0.5f, 1.5f), IsColor(RED));
    EXPECT_THAT(At(1.5f, 1.5f), IsColor(BLUE));
    EXPECT_THAT(At(0.5f, 0.5f), IsColor(BLUE));
    // At 50 pixels per unit the flag is 2 units wide, which is 200 pixels on the screen, and
    // everything outside it stays black.
    EXPECT_EQ(CountPixels(Graphics::ReadScreen(), BLACK), 540 * 960 - 200 * 200);

    Get<SpriteRenderer>("Flag").SetFlipX(true);
    Get<SpriteRenderer>("Flag").SetColor(WHITE.WithAlpha(0.5f));
    // The flip mirrors about the pivot at the left edge, so the flag now spans x from -2 to 0 with
    // the red quarter next to the pivot. Half alpha over black halves the red.
    EXPECT_THAT(At(-0.5f, 1.5f), IsColor(Color{0.5f, 0.f, 0.f}));
}

TEST_F(Drawing, ASmallSvgStaysCrispAndFreeOfDarkFringesWhenEnlarged) {
    WriteAsset("dot.svg", R"(<svg viewBox="0 0 25 25"><circle cx="12.5" cy="12.5" r="12" fill="white"/></svg>)");
    Show(R"({"scale": [12, 12], "components": {"SpriteRenderer": {"sprite": "dot"}}})");
    const Bitmap picture = Graphics::ReadScreen();
    const int blurred = 540 * 960 - CountPixels(picture, WHITE) - CountPixels(picture, BLACK);
    // The circle's radius is 12 units of the viewBox, enlarged 12 times to 144 pixels, so its rim
    // is about 905 pixels long. The blurred pixels must number between half and twice that: an
    // edge about one pixel wide, neither jagged nor smeared by the enlargement.
    const float rim = 2.f * PI * 144.f;
    EXPECT_GT(blurred, rim / 2.f);
    EXPECT_LT(blurred, rim * 2.f);

    Camera::Main()->SetBackground(WHITE);
    // White on white must vanish entirely; an edge blended with black from the clear texels would
    // leave grey pixels.
    EXPECT_EQ(CountPixels(Graphics::ReadScreen(), WHITE), 540 * 960);
}

TEST_F(Drawing, SizedSpritesKeepTheirBorderOrRepeat) {
    WriteAsset("frame.svg", R"(<svg width="30" height="30"><rect width="30" height="30" fill="red"/>
                               <rect x="8" y="8" width="14" height="14" fill="blue"/></svg>)");
    WriteAsset("frame.json", R"({"type": "Sprite", "border": [10, 10, 10, 10]})");
    Show(R"({"position": [0, 2], "components": {"SpriteRenderer": {"sprite": "frame", "size": [4, 1]}}},
            {"components": {"SpriteRenderer": {"sprite": "flag", "size": [2.5, 1], "tiled": true}}})");
    const Bitmap picture = Graphics::ReadScreen();
    // The frame is drawn 400 by 100 pixels. The blue starts 8 pixels in, within the border of 10
    // that is not stretched, so 8 red pixels remain on each side: 400 - 16 by 100 - 16.
    EXPECT_EQ(CountPixels(picture.Cropped({0, 600, 540, 360}), BLUE), 384 * 84);
    // At 250 pixels wide the flag repeats two and a half times. The half tile still holds its
    // whole red quarter, which makes three.
    EXPECT_EQ(CountPixels(picture.Cropped({0, 0, 540, 600}), RED), 3 * 50 * 50);
}

TEST_F(Drawing, SortsByOrderThenDistanceThenAgeAndTheOverlayComesLast) {
    Show(R"({"name": "Red", "components": {"SpriteRenderer": {"size": [1, 1], "color": "#ff0000"}}},
            {"name": "Blue", "components": {"SpriteRenderer": {"size": [1, 1], "color": "#0000ff"}}},
            {"name": "Overlay", "active": false, "position": [270, 480],
             "components": {"SpriteRenderer": {"size": [9, 9], "overlay": true, "sortingOrder": -5}}})");
    // Both squares have the same order and distance, so the later one is on top. Each step below
    // then overrules the result before it: nearness beats age, and sorting order beats nearness.
    EXPECT_THAT(At(0, 0), IsColor(BLUE));
    Object("Red").GetTransform().SetPosition({0.f, 0.f, -1.f});
    EXPECT_THAT(At(0, 0), IsColor(RED));
    Get<SpriteRenderer>("Blue").SetSortingOrder(1);
    EXPECT_THAT(At(0, 0), IsColor(BLUE));
    Object("Blue").SetLayer(3);
    Camera::Main()->SetCullingMask(LayerMask::Everything().Without(3));
    EXPECT_THAT(At(0, 0), IsColor(RED));
    Object("Overlay").SetActive(true);
    // The overlay is placed in pixels, so (270, 480) is the centre of the screen. Its order of -5
    // does not put it below the scene.
    EXPECT_THAT(At(0, 0), IsColor(WHITE));
}

TEST_F(Drawing, EqualPaintBatchesAndDifferentPropertiesDoNot) {
    WriteAsset("other.svg", R"(<svg width="40" height="40"><rect width="40" height="40" fill="#00ff00"/></svg>)");
    Show(R"({"components": {"SpriteRenderer": {"sprite": "flag"}}},
            {"components": {"SpriteRenderer": {"sprite": "other"}}},
            {"components": {"SpriteRenderer": {"size": [0.1, 0.1]}}},
            {"name": "A", "position": [-2, 0], "components": {"MeshFilter": {"mesh": "meshes/quad"}, "MeshRenderer": {}}},
            {"name": "B", "position": [2, 0], "components": {"MeshFilter": {"mesh": "meshes/quad"}, "MeshRenderer": {}}})");
    // The sprites, which share the atlas, make one draw call and the meshes another. The default material is a little
    // translucent here, so that nothing is opaque and the counts show the batching alone.
    Material::Default().SetColor(WHITE.WithAlpha(0.99f));
    EXPECT_EQ(DrawCalls(), 2);
    // The untextured square reaches 0.05 from the centre and the green sprite 0.2, so this point
    // shows the second sprite over the flag.
    EXPECT_THAT(At(0.15f, 0.f), IsColor(GREEN));

    Get<MeshRenderer>("A").Properties().SetTexture("_MainTex", Assets::Load<Texture>("flag"));
    EXPECT_EQ(DrawCalls(), 3);
    EXPECT_THAT(At(-2.25f, 0.25f), IsColor(RED));
    // B uses the same mesh and material as A but has no texture of its own, so A's must not leak
    // into it.
    EXPECT_THAT(At(1.75f, 0.25f), IsColor(WHITE));

    // Batching goes by equal contents: once the two blocks hold the same values, the quads share a
    // draw call again.
    Get<MeshRenderer>("B").Properties() = Get<MeshRenderer>("A").Properties();
    EXPECT_EQ(DrawCalls(), 2);
    Material::Default().SetColor(WHITE);
}

TEST_F(Drawing, APlainQuadOverTheWholeViewFillsItWithoutADrawCall) {
    Show(R"({"components": {"SpriteRenderer": {"size": [6, 10], "color": "#204060"}}})");
    // The quad of 6 by 10 units reaches past the view of 5.4 by 9.6 on all sides. Its colour must
    // still fill every pixel, as the exact count below checks.
    EXPECT_EQ(DrawCalls(), 0);
    EXPECT_EQ(CountPixels(Graphics::ReadScreen(), Color32(0x20, 0x40, 0x60, 0xff), 0), 540 * 960);

    // A tint of the material is drawn.
    Material::Default().SetColor({0.5f, 0.5f, 0.5f, 1.f});
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_THAT(At(0.f, 0.f), IsColor(Color32(0x10, 0x20, 0x30, 0xff), 1));
    Material::Default().SetColor(WHITE);
}

TEST_F(Drawing, SharedMaterialsChangeAllTheirUsersAndOwnOnesOnlyOne) {
    WriteAsset("paint.json", R"({"type": "Material", "shader": "shaders/unlit", "colors": {"_Color": "#ff0000"}})");
    Show(R"({"name": "A", "components": {"SpriteRenderer": {"size": [1, 1], "material": "paint"}}})");
    const Ref<SceneObject> copy = Instantiate(&Object("A"), {2.f, 0.f, 0.f}, Quat());
    EXPECT_THAT(At(2, 0), IsColor(RED));

    // The first call gives this renderer a material of its own; a second call must return the same
    // one, not another copy. After that the copy no longer follows "paint".
    Material& own = copy->GetComponent<Renderer>()->OwnMaterial();
    own.SetColor(GREEN);
    EXPECT_EQ(&own, &copy->GetComponent<Renderer>()->OwnMaterial());
    Assets::Load<Material>("paint")->SetColor(BLUE);
    EXPECT_THAT(At(0, 0), IsColor(BLUE));
    EXPECT_THAT(At(2, 0), IsColor(GREEN));
}

TEST_F(Drawing, EachSubmeshTakesItsMaterialWhetherOrNotTheMeshIsBatched) {
    WriteAsset("red.json", R"({"type": "Material", "shader": "shaders/unlit", "colors": {"_Color": "#ff0000"}})");
    Show(
        R"({"name": "Mesh", "position": [1, 0], "components": {"MeshFilter": {}, "MeshRenderer": {"materials": ["red", null]}}})");
    Mesh& mesh = Get<MeshFilter>("Mesh").OwnMesh();
    // The larger count is only padding: resize adds vertices at the origin that no triangle names,
    // so the picture must be the same for both sizes.
    for (const int vertexCount : {4, 5000}) {
        std::vector<Vec3> vertices{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
        vertices.resize(vertexCount);
        mesh.SetVertices(vertices);
        mesh.SetSubmeshCount(2);
        mesh.SetTriangles(std::array{0, 1, 2}, 0);
        mesh.SetTriangles(std::array{0, 2, 3}, 1);
        // The first submesh is the upper left triangle and takes the red material. The second is
        // the lower right one, whose null entry falls back to plain white.
        EXPECT_THAT(At(1.2f, 0.8f), IsColor(RED));
        EXPECT_THAT(At(1.8f, 0.2f), IsColor(WHITE));
    }
    // The triangles keep their indices up to 3 while a single vertex is left, so drawing them
    // would read past the vertex data.
    mesh.SetVertices(std::array{Vec3()});
    EXPECT_EQ(DrawCalls(), 0) << "triangles that name lost vertices are not drawn";
}

TEST_F(Drawing, LinesHaveTheirWidthInTheWorldAndCanBeDotted) {
    WriteAsset("dots.json", R"({"type": "Material", "shader": "shaders/unlit", "textures": {"_MainTex": "flag"}})");
    Show(R"({"name": "Line", "position": [0, 2], "scale": [2, 2], "components": {"LineRenderer":
             {"positions": [[-1, 0], [-1, 0], [1, 0], [1, -1]], "width": 0.2}}})");
    // The repeated first point must add nothing. The points are in world space, so the object's
    // scale does not count: 2 + 1 units long and 0.2 wide is 300 by 20 pixels.
    EXPECT_NEAR(CountPixels(Graphics::ReadScreen(), WHITE), 300 * 20, 50);
    EXPECT_THAT(At(1.08f, 0.08f), IsColor(WHITE)) << "the corner is mitred";

    LineRenderer& line = Get<LineRenderer>("Line");
    // The points now go through the transform, so the line runs from x = -2 to 2 at y = 2, without
    // its last point. The texture repeats once per world unit: red in the first half of each tile
    // and blue in the second.
    line.SetWorldSpace(false);
    line.SetPositionCount(3);
    line.SetSharedMaterial(Assets::Load<Material>("dots"));
    line.SetTileLength(1.f);
    for (const float x : {-2.f, -1.f, 1.f}) {
        EXPECT_THAT(At(x + 0.25f, 2.06f), IsColor(RED));
        EXPECT_THAT(At(x + 0.75f, 2.06f), IsColor(BLUE));
    }
    // The scale of 2 stretches the positions but not the width: a line twice as wide would reach y
    // = 2.2.
    EXPECT_THAT(At(0.f, 2.15f), IsColor(BLACK));
}

TEST_F(Drawing, DebugLinesLastTheirTime) {
    Show("{}");
    Graphics::DebugLine({-1, 0, 0}, {1, 0, 0}, RED);
    Graphics::DebugLine({-1, 1, 0}, {1, 1, 0}, GREEN, 0.5f);
    // Without a duration a debug line is gone after the next step, while the green one lasts its
    // half second.
    EXPECT_THAT(At(0, 0), IsColor(RED));
    Step();
    EXPECT_THAT(At(0, 0), IsColor(BLACK));
    EXPECT_THAT(At(0, 1), IsColor(GREEN));
    RunFor(0.6);
    EXPECT_THAT(At(0, 1), IsColor(BLACK));
}

TEST_F(Drawing, CamerasShareTheScreenByViewportAndDepthAndFillTextures) {
    WriteAsset("feed.json", R"({"type": "RenderTexture", "size": [32, 32]})");
    WriteAsset("monitor.json", R"({"type": "Material", "shader": "shaders/unlit", "textures": {"_MainTex": "feed"}})");
    Show(
        R"({"position": [50, 0], "components": {"Camera": {"viewport": [0.5, 0.75, 1, 1], "depth": 1, "background": "#0000ff"}}},
            {"position": [50, 0], "components": {"Camera": {"target": "feed", "depth": 2, "background": "#00ff00"}}},
            {"components": {"MeshFilter": {"mesh": "meshes/quad"}, "MeshRenderer": {"material": "monitor"}}})");
    const Bitmap picture = Graphics::ReadScreen();
    // The viewport is the right half and the top quarter of the screen, 270 by 240 pixels. The two
    // cameras at x = 50 see no objects and show just their background.
    EXPECT_EQ(CountPixels(picture, BLUE), 270 * 240);
    EXPECT_THAT(picture.At(539, 959), IsColor(BLUE));
    // The quad shows the feed already filled, although the camera that draws it has the highest
    // depth.
    EXPECT_EQ(CountPixels(picture, GREEN), 100 * 100);

    const Bitmap corner = Graphics::ReadScreen({538, 958, 4, 4});
    // The area reaches two pixels past the screen's corner, so 2 by 2 pixels are real. The rest is
    // clear, and therefore does not count as black in the check at the opposite corner either.
    EXPECT_EQ(CountPixels(corner, BLUE), 4);
    EXPECT_THAT(corner.At(3, 3), IsColor(Color::Clear()));
    EXPECT_EQ(CountPixels(Graphics::ReadScreen({-2, -2, 4, 4}), BLACK), 4);
}

TEST_F(Drawing, WhereNoCameraClearsTheScreenIsBlackInEachFrame) {
    // Loaded without Show, whose camera clears its view.
    LoadObjects(
        R"([{"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 4.8, "clear": false}}},
        {"name": "Square", "components": {"SpriteRenderer": {"size": [1, 1], "color": "#ff0000"}}}])");
    EXPECT_THAT(At(0, 0), IsColor(RED));
    Object("Square").GetTransform().SetPosition({2.f, 0.f, 0.f});
    EXPECT_THAT(At(0, 0), IsColor(BLACK)) << "nothing is left of the last frame";
}

TEST_F(Drawing, ScreenPointsAndRaysAgreeWithThePictureForAnyProjection) {
    Show(R"({"position": [1, 2, 3], "components": {"SpriteRenderer": {"size": [0.3, 0.3]}}})");
    Camera& camera = *Camera::Main();
    camera.GetTransform().SetEulerAngles({-5.f, 8.f, 30.f});
    camera.SetViewport({0.1f, 0.2f, 0.9f, 0.7f});
    const Vec3 point{1.f, 2.f, 3.f};
    // Checks that a projected point lands on the small square drawn there, and that both ways
    // back, by depth and along the ray at the right distance, return to the point.
    const auto check = [&] {
        const Vec3 screen = camera.WorldToScreenPoint(point);
        EXPECT_THAT(PixelAt(Vec2(screen)), IsColor(WHITE));
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 1e-3f);
        const Ray ray = camera.ScreenPointToRay(Vec2(screen));
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 1e-3f);
    };
    check();
    camera.SetOrthographic(false);
    check();
    Mat4 skewed = camera.ProjectionMatrix();
    // glm indexes the column first, so this adds 0.3 of the view's z to the clip x and moves the
    // picture sideways, which no field of view or size could produce.
    skewed[2][0] = 0.3f;
    camera.SetProjectionMatrix(skewed);
    check();
}

class Inverter final : public Component, public ImageEffect {
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        Material material(Assets::Load<Shader>("invert"));
        // The last argument picks the second pass, the one that inverts. The first pass paints
        // grey, so a wrong index would show.
        Graphics::Blit(source, destination, material, 1);
    }
};

TEST_F(Drawing, ImageEffectsReworkTheirCamerasPictureWhileEnabled) {
    WriteAsset("invert.shader", R"(#pragma property texture _MainTex
        #pragma blend off
        #pragma pass
        #pragma fragment
        void main() { o_Color = vec4(0.5); }
        #pragma pass
        #pragma fragment
        void main() { o_Color = vec4(1.0 - texture(_MainTex, v_Uv).rgb, 1.0); })");
    Show(R"({"components": {"SpriteRenderer": {"sprite": "flag"}}})");
    Camera::Main()->SetViewport({0.f, 0.5f, 1.f, 0.5f});
    const Ref<Inverter> effect = Object("Camera").AddComponent<Inverter>();
    EXPECT_THAT(At(-0.25f, 0.25f), IsColor(Color{0.f, 1.f, 1.f}));
    // This pixel lies below the viewport, in the lower half. Had the effect reached it, the black
    // would have turned white.
    EXPECT_THAT(PixelAt({10, 10}), IsColor(BLACK));
    effect->SetEnabled(false);
    EXPECT_THAT(At(-0.25f, 0.25f), IsColor(RED));
}

TEST_F(Drawing, LitSurfacesHideWhatIsBehindAndHonourTheShadowMode) {
    Show(
        R"({"rotation": [0, 45, 0], "components": {"DirectionalLight": {"color": "#808080", "sky": "#404040", "ground": "#404040"}}},
            {"name": "Cube", "components": {"MeshFilter": {"mesh": "meshes/cube"}, "MeshRenderer": {"material": "materials/lit"}}},
            {"position": [0, 0, 2], "scale": [9, 9], "components": {"MeshFilter": {"mesh": "meshes/quad"}, "MeshRenderer": {"material": "materials/lit"}}},
            {"position": [0, 0, 1], "components": {"SpriteRenderer": {"size": [0.5, 3], "color": "#ff0000"}}})");
    // The light meets the front faces at 45 degrees: 64 of ambient plus 128 * 0.707 is about 155.
    // Shadow leaves the ambient 64 alone.
    const Color32 lit(155, 155, 155), shaded(64, 64, 64);
    // The red strip behind the cube is taller than it, so it shows above the cube but is hidden at
    // the centre.
    EXPECT_THAT(At(0, 1), IsColor(RED));
    const struct {
        ShadowCastingMode mode;
        Color32 cube, wall;
    } cases[] = {{ShadowCastingMode::On, lit, shaded},
                 {ShadowCastingMode::Off, lit, lit},
                 {ShadowCastingMode::TwoSided, lit, shaded},
                 {ShadowCastingMode::ShadowsOnly, RED, shaded}};
    // The light moves as far right as it moves back, so the cube at the origin shades the wall, 2
    // units behind, at x = 2. With ShadowsOnly the cube itself is gone and the strip shows in its
    // place, yet the shadow stays.
    for (const auto& [mode, cube, wall] : cases) {
        Get<MeshRenderer>("Cube").SetShadowCasting(mode);
        EXPECT_THAT(At(0, 0), IsColor(cube)) << EnumName(mode);
        EXPECT_THAT(At(2, 0), IsColor(wall)) << EnumName(mode);
        EXPECT_THAT(At(-2, 0), IsColor(lit));
    }
}

TEST_F(Drawing, ABrokenShaderOrPictureIsOneErrorNamingTheFileAndTheRestIsDrawn) {
    WriteAsset("broken.shader", "#pragma fragment\n\nvoid main() { o_Color = oops; }");
    WriteAsset("uses-broken.json", R"({"type": "Material", "shader": "broken"})");
    WriteAsset("cut.png", Bitmap({64, 64}, RED).EncodePng().substr(0, 40));
    Show(R"({"components": {"SpriteRenderer": {"size": [1, 1], "material": "uses-broken"}}},
            {"components": {"SpriteRenderer": {"sprite": "cut"}}},
            {"position": [2, 0], "components": {"SpriteRenderer": {"size": [1, 1]}}})");
    EXPECT_THAT(At(0, 0), IsColor(BLACK));
    EXPECT_THAT(At(2, 0), IsColor(WHITE));
    // Several frames were drawn by now, so a list of exactly two errors also shows that a failure
    // is not reported again in each frame. The shader's error keeps the line number of the file,
    // 3.
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(AllOf(HasSubstr("broken.shader"), HasSubstr(":3(")),
                                                            HasSubstr("cut.png")));
}

TEST_F(Drawing, SlantedEdgesOfMeshesAreSmooth) {
    Show(
        R"({"name": "Quad", "rotation": [0, 0, 10], "components": {"MeshFilter": {"mesh": "meshes/quad"}, "MeshRenderer": {}}})");
    const Bitmap picture = Graphics::ReadScreen();
    EXPECT_GT(540 * 960 - CountPixels(picture, WHITE) - CountPixels(picture, BLACK), 250);
    // A tolerance of 128 counts the pixels that are at least about half covered, which comes close
    // to the true area of the quad.
    EXPECT_NEAR(CountPixels(picture, WHITE, 128), 100 * 100, 250);

    Get<MeshRenderer>("Quad").OwnMaterial().SetColor(WHITE.WithAlpha(0.5f));
    // Half white over black is about 128, below the 135 where this tolerance starts. A pixel
    // blended by both triangles along the diagonal would reach about 191 and be counted.
    EXPECT_EQ(CountPixels(Graphics::ReadScreen(), WHITE, 120), 0) << "no seam shows inside";
}

}  // namespace
