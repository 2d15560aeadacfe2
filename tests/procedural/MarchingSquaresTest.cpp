/*
 * Checks flat grids by their covered area, their sum of values and their labelled regions. Digs
 * change vertex values and return the change of the sum; UpdateGrid then brings the mesh, labels
 * and walls up to date, so tests call it before reading any of these. A vertex counts as solid
 * around the threshold of 1, with 2 as the full value.
 */
#include <algorithm>

#include "ProceduralTest.h"
#include "engine/core/Random.h"
#include "procedural/squares/MarchingSquaresGridChunk.h"
#include "procedural/squares/MarchingSquaresLabeling.h"

using namespace Engine;
using namespace Kestrune::MarchingSquares;
using Kestrune::Procedural::IndexBox;

namespace {

class MarchingSquares : public Testing::ProceduralTest {
protected:
    MarchingSquaresGrid& Load(std::string_view fields, std::string_view addOn = R"("MarchingSquaresLabeling": {})") {
        return LoadSubject<MarchingSquaresGrid>(fmt::format(R"("MarchingSquaresGrid": {{{}}}, {})", fields, addOn));
    }

    /// Of what faces -z; what faces the other way counts against it.
    static float Area() {
        float area = 0.f;
        for (const auto& [a, b, c] : Triangles()) area -= glm::cross(b - a, c - a).z / 2.f;
        return area;
    }

    // A depth of 1 lets the box for three dimensions run over a flat lattice.
    static IndexBox VerticesOf(const MarchingSquaresGrid& grid) { return {{}, {grid.MapDimensions(), 1}}; }
};

TEST_F(MarchingSquares, EachCaseCoversItsShareOfTheCell) {
    MarchingSquaresGrid& grid = Load(R"("m_Resolution": 1)");
    // With 2 and -2 the outline crosses an edge a quarter of the way from its solid end.
    constexpr float ONE = 1.f / 32.f, TWO = 1.f / 4.f, THREE = 1.f - 9.f / 32.f;
    // One corner is a triangle with legs of 1/4, so 1/32. Two neighbours make a strip of 1/4, and
    // three leave out a triangle with legs of 3/4, so 9/32. In cases 6 and 9 the solid corners are
    // diagonal and stay separate.
    constexpr float AREAS[] = {0.f, ONE,     ONE, TWO,   ONE, TWO,   2 * ONE, THREE,
                               ONE, 2 * ONE, TWO, THREE, TWO, THREE, THREE,   1.f};
    for (int cellCase = 0; cellCase < 16; ++cellCase) {
        for (int k = 0; k < 4; ++k) grid.SetVertex(k % 2, k / 2, cellCase >> k & 1 ? 2.f : -2.f);
        grid.RefreshAllChunks();
        grid.UpdateGrid();
        EXPECT_FLOAT_EQ(Area(), AREAS[cellCase]) << "case " << cellCase;
    }
}

TEST_F(MarchingSquares, AreaTotalAndLabelsAgreeWithADirectCountAfterRandomDigs) {
    MarchingSquaresGrid& grid =
        Load(R"("m_WorldSize": [2, 1], "m_Resolution": 40, "m_MaxChunkSize": 7, "m_RoundedRectangleRadius": 0.2)");
    // Rounding four corners takes (4 - PI) * r * r off the area, with r * r = 0.04.
    EXPECT_NEAR(Area(), 2.f - (4.f - PI) * 0.04f, 0.003f);
    RandomGenerator random(3);
    float expectedTotal = grid.TotalValue();
    for (int i = 0; i < 24; ++i) {
        const Vec3 center = random.InsideUnitSphere() * Vec3(1.1f, 0.6f, 0.f);
        // The return value is negative or 0, so adding it keeps the expected sum. Disks and turned
        // rectangles alternate, and centres may lie outside the grid.
        expectedTotal += i % 2 ? grid.Dig(center, 0.1f) : grid.Dig(center, 0.8f, 0.02f, i * 50.f);
        grid.UpdateGrid();
    }

    const auto& labeling = Get<MarchingSquaresLabeling>("Subject");
    const Vec2i last = grid.MapDimensions() - 1;
    double total = 0.0, solidCells = 0.0;
    std::map<int, std::vector<Vec2i>> regions;
    VerticesOf(grid).ForEach([&](Vec2i v) {
        total += grid.GetVertex(v.x, v.y);
        const int solid = grid.GetVertexValue(v.x, v.y), label = labeling.GetLabel(v.x, v.y);
        // A vertex stands for the cell around it, of which a border vertex owns half and a corner
        // a quarter; the remainder is 0 at both ends. A full grid gives 80 * 40 = 3200, and 3200 /
        // 1600 is its area of 2.
        solidCells += solid * (v.x % last.x ? 1.0 : 0.5) * (v.y % last.y ? 1.0 : 0.5);
        ASSERT_EQ(label > 0, solid == 1);
        if (!solid) return;
        ASSERT_LE(label, std::ssize(regions) + 1) << "numbered in scan order";
        regions[label].push_back(v);
        // Solid neighbours must share a label, or one region has been numbered as two. At the
        // border max compares the vertex with itself.
        ASSERT_THAT(labeling.GetLabel(std::max(v.x - 1, 0), v.y), testing::AnyOf(0, label));
        ASSERT_THAT(labeling.GetLabel(v.x, std::max(v.y - 1, 0)), testing::AnyOf(0, label));
    });
    EXPECT_NEAR(grid.TotalValue(), total, 0.01);
    EXPECT_NEAR(expectedTotal, total, 0.05);
    EXPECT_NEAR(Area(), solidCells / 1600.0, 0.02);
    EXPECT_GT(regions.size(), 3u);
    for (const auto& [label, vertices] : regions) EXPECT_EQ(labeling.Labels().at(label).Count(), std::ssize(vertices));
}

TEST_F(MarchingSquares, ACutSplitsARegionAndAResetLeavesItsLabelEmpty) {
    MarchingSquaresGrid& grid = Load("");
    const auto& labeling = Get<MarchingSquaresLabeling>("Subject");
    // A long thin rectangle, turned upright: its search box must be the turned one's.
    grid.Dig({-0.2f, 0.f, 0.f}, 1.3f, 0.02f, 90.f);
    grid.UpdateGrid();
    EXPECT_EQ(labeling.GetDebugString(10, 10), "L2\n");
    // The cut removes column (0.5 - 0.2) * 10 = 3 and leaves 3 columns on its left and 7 on its
    // right, 11 rows high.
    EXPECT_EQ(labeling.Labels().at(1).GetRect(), (Rect{0, 0, 3, 11}));
    EXPECT_EQ(labeling.Labels().at(2).GetRect(), (Rect{4, 0, 7, 11}));

    grid.Reset();
    // The entry for label 2 outlives its region, so its count has to be cleared. The full sum is
    // 11 * 11 * 2 = 242.
    EXPECT_EQ(labeling.Labels().at(2).Count(), 0);
    EXPECT_EQ(grid.TotalValue(), 242.f);
}

TEST_F(MarchingSquares, DisksFollowTheObjectAndAreClippedToTheLattice) {
    MarchingSquaresGrid& grid = Load("");
    grid.GetTransform().SetPosition({5.f, 0.f, 0.f});
    grid.GetTransform().SetEulerAngles({0.f, 0.f, 90.f});
    // Disks are given in world space; this is where vertex (10, 0) stands after the shift and the
    // turn.
    const Vec3 corner = grid.GetTransform().TransformPoint({0.5f, -0.5f, 0.f});
    // The radius takes in the corner and two neighbours at 0.1, and 0.5 is taken off each value: 2
    // - 0.5 = 1.5.
    EXPECT_NEAR(grid.GetMatterInsideDisk(corner, 0.11f, 0.5f), 3 * 1.5f, 1e-4f);
    // The corner loses its whole 2. Its neighbours lie on the rim and drop to 1, the value at the
    // outline, so a repeated dig takes nothing more.
    EXPECT_NEAR(grid.Dig(corner, 0.1f), -2.f - 1.f - 1.f, 1e-3f);
    EXPECT_NEAR(grid.GetVertex(10, 0), 0.f, 1e-4f);
    EXPECT_EQ(grid.Dig(corner, 0.1f), 0.f);
    EXPECT_EQ(grid.Dig({5.f, 0.f, 0.f}, 0.f), 0.f);
    EXPECT_THROW(grid.GetVertex(11, 0), OutOfRangeError);
    // Unlike GetVertex, GetChunkFromVertex accepts indices past the lattice.
    EXPECT_EQ(grid.GetChunkFromVertex(99, 99)->GetUV(grid.GetChunkFromVertex(5, 5)->GetChunkLocalVertexPosition(5, 5)),
              Vec2(1.f));
}

TEST_F(MarchingSquares, DepthWallsTheSlabAllRoundAndFacesOutward) {
    MarchingSquaresGrid& grid = Load(R"("m_WorldSize": [1.4, 0.7], "m_Resolution": 30)",
                                     R"("MarchingSquaresDepth": {"m_DepthVector": [0, 0, 0.5], "m_BackFaces": true})");
    // Volume needs a closed surface, so the outermost walls are added to these faces: 1.4 * 0.7 *
    // 0.5 = 0.49.
    std::vector<Triangle> surface = Triangles(0);
    // Each outer cell has four walls, of which only the outermost bounds the slab.
    std::ranges::copy_if(Triangles(1), std::back_inserter(surface), [](const Triangle& wall) {
        const Vec3 middle = glm::abs(wall[0] + wall[1] + wall[2]) / 3.f;
        // A wall on the rim has its middle at half the size, 0.7 or 0.35; the small margin allows
        // for rounding.
        return middle.x > 0.699f || middle.y > 0.349f;
    });
    EXPECT_NEAR(Volume(surface), 1.4f * 0.7f * 0.5f, 1e-3f);

    const std::size_t walls = Triangles(1).size();
    // The hole gets a rim of its own, so the number of walls must grow.
    grid.Dig({}, 0.2f);
    grid.UpdateGrid();
    EXPECT_GT(Triangles(1).size(), walls);
}

}  // namespace
