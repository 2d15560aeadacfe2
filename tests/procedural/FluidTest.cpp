/*
 * Runs the fluid simulation on small grids and checks its buffers, or the screen when it sits on a
 * camera. Load creates the component and steps once; Pour injects dye before each ManualUpdate, so
 * that the update has input to work on. Dye and Divergence reduce a buffer to numbers that can be
 * compared. Positions on the grid run from -0.5 to 0.5.
 */
#include "ProceduralTest.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "procedural/fluid/NSFluids.h"
#include "support/Pixels.h"

using namespace Engine;
using namespace Testing;
using Kestrune::NavierStokesFluids::NSFluids;

namespace {

class Fluid : public ProceduralTest {
protected:
    NSFluids& Load(std::string_view fields,
                   std::string_view others = R"("MeshRenderer": {"material": "materials/lit"})") {
        NSFluids& fluid = LoadSubject<NSFluids>(fmt::format(
            R"("NSFluids": {{"m_ComputeShader": "shaders/fluid", "m_Shader": "shaders/fluid-dye", {}}}, {})", fields,
            others));
        Step();
        return fluid;
    }

    static void Pour(NSFluids& fluid, Vec2 position, int steps) {
        for (int i = 0; i < steps; ++i) {
            fluid.InjectDyeAt(position);
            fluid.ManualUpdate();
        }
    }

    /// The dye's amount, and its centre from -0.5 to 0.5.
    static std::pair<float, Vec2> Dye(const NSFluids& fluid) {
        const int side = fluid.ColorRT()->Width();
        float amount = 0.f;
        Vec2 moment;
        int i = 0;
        for (const Vec4& value : fluid.ColorRT()->ReadValues()) {
            amount += value.a;
            moment += value.a * ((Vec2(i % side, i / side) + 0.5f) / static_cast<float>(side) - 0.5f);
            ++i;
        }
        // Without dye this divides 0 by 0, so the centre is of no use then, just the amount.
        return {amount, moment / amount};
    }

    static float Divergence(RenderTexture& field) {
        const std::vector<Vec4> v = field.ReadValues();
        const int side = field.Width();
        float sum = 0.f;
        // Leaving out the first and last rows keeps i - side and i + side inside the buffer. The
        // differences are not scaled, so results serve for ratios between fields of one size.
        for (int i = side + 1; i < side * (side - 1) - 1; ++i)
            sum += std::pow(v[i + 1].x - v[i - 1].x + v[i + side].y - v[i - side].y, 2.f);
        return std::sqrt(sum);
    }
};

TEST_F(Fluid, BuffersAreWholeWorkGroupsAndTheMaterialAlwaysShowsTheCurrentDye) {
    NSFluids& fluid = Load(R"("m_Resolution": 20)");
    // 20 cells in groups of 8 make 2.5 groups, rounded up to 3: the buffer is 24 wide while the
    // dye keeps 20.
    EXPECT_EQ(fluid.ThreadCountX(), 3);
    EXPECT_EQ(fluid.Buffers().P2->Size(), Vec2i(24));
    EXPECT_EQ(fluid.ColorRT()->Size(), Vec2i(20));
    for (int step = 0; step < 3; ++step) {
        fluid.ManualUpdate();
        // Compares the texture itself, not its contents, after each update: if the dye changes
        // textures, the material must follow.
        EXPECT_EQ(Assets::Load<Material>("materials/lit")->MainTexture().Get(), fluid.ColorRT().Get());
    }
    EXPECT_EQ(Dye(fluid).first, 0.f) << "no input, no dye";

    Pour(fluid, {}, 1);
    EXPECT_GT(Dye(fluid).first, 0.f);
    fluid.Reset();
    EXPECT_EQ(Dye(fluid).first, 0.f);
}

TEST_F(Fluid, TheProjectionLowersTheDivergenceAndDyeFollowsTheForce) {
    NSFluids& fluid = Load(R"("m_Resolution": 48, "m_RotationSpeed": 0)");
    Pour(fluid, {-0.25f, 0.f}, 1);
    EXPECT_LT(Divergence(*fluid.Buffers().V1), 0.4f * Divergence(*fluid.Buffers().V3));
    Pour(fluid, {-0.25f, 0.f}, 50);
    // The dye enters at x = -0.25 and has to drift right; without rotation its height must stay.
    EXPECT_GT(Dye(fluid).second.x, -0.17f);
    EXPECT_NEAR(Dye(fluid).second.y, 0.f, 0.01f);

    NSFluids& turning = Load(R"("m_Resolution": 48, "m_RotationSpeed": 120)");
    Pour(turning, {}, 70);
    EXPECT_GT(Dye(turning).second.y, 0.05f) << "counter-clockwise";
}

TEST_F(Fluid, DyeStaysOutOfAnObstacleAndDoesNotPassAWall) {
    // One SVG unit is one cell, so the wall fills columns 24 to 29 from top to bottom. The dye
    // enters left of it, at 0.4 * 48 = 19.2.
    WriteAsset("wall.svg", R"(<svg width="48" height="48"><rect x="24" width="6" height="48" fill="white"/></svg>)");
    NSFluids& fluid = Load(R"("m_Resolution": 48, "m_RotationSpeed": 0, "m_ObstacleTexture": "wall")");
    Pour(fluid, {-0.1f, 0.f}, 90);
    const Bitmap& dye = fluid.ColorRT()->Pixels();
    EXPECT_EQ(CountPixels(dye.Cropped({24, 0, 24, 48}), Color::Clear()), 24 * 48);
    EXPECT_GT(dye.At(22, 32).r, 30) << "it spreads along the wall";
}

TEST_F(Fluid, AThousandRoughFramesStayFiniteAndAFrameOfNoTimeChangesNothing) {
    NSFluids& fluid = Load(R"("m_Resolution": 16, "m_Force": 1e9, "m_Viscosity": 0, "m_JacobiIterations": 4)");
    RandomGenerator random(1);
    for (int frame = 0; frame < 1000; ++frame) {
        // A microsecond, a sixtieth and half a second take turns as frame time. The first 30 of
        // each hundred frames get no dye, and points from the unit circle may miss the grid.
        m_FrameTime = std::array{1e-6, 1.0 / 60.0, 0.5}[frame % 3];
        Step();
        if (frame % 100 >= 30) fluid.InjectDyeAt(random.InsideUnitCircle());
        fluid.ManualUpdate();
    }
    const std::vector<Vec4> velocity = fluid.Buffers().V1->ReadValues(), dye = fluid.ColorRT()->ReadValues();
    for (const auto& field : {velocity, dye, fluid.Buffers().P1->ReadValues()}) {
        // One infinite or undefined component is enough to make the sum not finite.
        for (const Vec4& value : field) ASSERT_TRUE(std::isfinite(value.x + value.y + value.z + value.w));
    }

    Time::SetScale(0.f);
    // This step carries the zero scale into the frame time; after it even poured dye must leave
    // both buffers exactly as they were.
    Step();
    Pour(fluid, {}, 1);
    EXPECT_EQ(fluid.Buffers().V1->ReadValues(), velocity);
    EXPECT_EQ(fluid.ColorRT()->ReadValues(), dye);
}

TEST_F(Fluid, OnACameraItReplacesThePicture) {
    // Without force the dye stays put: 0.25 is three quarters across a screen of 540 by 960, at
    // (405, 720). Elsewhere black has to cover the camera's blue.
    Pour(Load(R"("m_Resolution": 32, "m_Force": 0)", R"("Camera": {"background": "#0000ff"})"), {0.25f, 0.25f}, 40);
    EXPECT_THAT(PixelAt({405, 720}), IsColor(Color::Red(), 12));
    EXPECT_THAT(PixelAt({100, 100}), IsColor(Color::Black()));
}

}  // namespace
