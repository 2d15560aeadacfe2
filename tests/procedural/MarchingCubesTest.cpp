/*
 * Edits voxel grids and checks the triangles, colliders and sums that result. SetVertex, Dig and
 * Fill change lattice values; meshes and colliders follow in UpdateGrid, and tests that write
 * single vertices call RefreshAllChunks before it. A value of 2 is solid and 0 is empty, with the
 * surface midway between them. OpenEdges and Volume judge the triangles of the chunks together as
 * one surface.
 */
#include <algorithm>

#include "ProceduralTest.h"
#include "engine/core/Random.h"
#include "engine/physics3d/Physics3D.h"
#include "procedural/cubes/CubeTables.h"
#include "procedural/cubes/MarchingCubesGrid.h"

using namespace Engine;
using namespace Kestrune::MarchingCubes;

namespace {

class MarchingCubes : public Testing::ProceduralTest {
protected:
    MarchingCubesGrid& Load(std::string_view fields) {
        return LoadSubject<MarchingCubesGrid>(
            fmt::format(R"("MarchingCubesGrid": {{"m_AutoInitialize": true, {}}})", fields));
    }

    /// How many edges are not run through equally often in both directions: 0 for a closed, consistently wound surface.
    static int OpenEdges() {
        std::vector<Vec3> points;
        // Points at a seam come from separate chunks, so they are matched by position. For an
        // unknown point the search yields points.size(), which is the very index push_back then
        // gives it.
        const auto weld = [&](Vec3 point) {
            const auto known = std::ranges::find_if(points,
                                                    [&](const Vec3& other) {
                                                        return std::abs(other.x - point.x) < 1e-5f &&
                                                               glm::distance(other, point) < 1e-5f;
                                                    }) -
                               points.begin();
            if (known == std::ssize(points)) points.push_back(point);
            return known;
        };
        std::map<std::pair<long, long>, int> balance;
        for (const Triangle& triangle : Triangles()) {
            const std::array corners{weld(triangle[0]), weld(triangle[1]), weld(triangle[2])};
            for (int k = 0; k < 3; ++k) {
                const long from = corners[k], to = corners[(k + 1) % 3];
                // minmax gives both directions of an edge the same key; one counts +1, the other
                // -1. Neighbours wound alike run their common edge in opposite directions and
                // cancel out. An edge whose ends were welded together adds 0.
                balance[std::minmax(from, to)] += (from < to) - (to < from);
            }
        }
        return static_cast<int>(std::ranges::count_if(balance, [](const auto& edge) { return edge.second != 0; }));
    }
};

TEST_F(MarchingCubes, EveryCaseIsClosedAcrossChunksAndFacesOutward) {
    // With chunks of one cell, the middle cell borders on other chunks on all sides. The lattice's
    // outer vertices stay empty, so a surface has to close across the seams.
    MarchingCubesGrid& grid =
        Load(R"("m_GridMode": "Empty", "m_WorldSize": [3, 3, 3], "m_Resolution": 1, "m_MaxChunkSize": 1)");
    // A lone solid corner is cut off halfway along its edges, which leaves an octahedron of 4/3 *
    // 0.5 * 0.5 * 0.5 = 1/6. Faces turned inward would make the volume negative and fail the same
    // bound.
    for (int cubeCase = 1; cubeCase < 256; ++cubeCase) {
        // Bit k decides corner k, so case 5 makes corners 0 and 2 solid. Writing all eight leaves
        // nothing of the previous case.
        for (int k = 0; k < 8; ++k)
            grid.SetVertex(1 + CORNERS[k].x, 1 + CORNERS[k].y, 1 + CORNERS[k].z, cubeCase >> k & 1 ? 2.f : 0.f);
        grid.RefreshAllChunks();
        grid.UpdateGrid();
        ASSERT_EQ(OpenEdges(), 0) << "case " << cubeCase;
        // No solid vertex encloses less than a lone one, an octahedron.
        ASSERT_GE(Volume(Triangles()), std::popcount<unsigned>(cubeCase) / 6.f - 1e-4f) << "case " << cubeCase;
    }
}

TEST_F(MarchingCubes, StaysClosedThroughRandomDigsFillsAndNoise) {
    MarchingCubesGrid& grid = Load(R"("m_MaxChunkSize": 3)");
    EXPECT_NEAR(Volume(Triangles()), 1.f, 1e-4f);
    RandomGenerator random(7);
    for (int i = 0; i < 30; ++i) {
        const Vec3 center = random.InsideUnitSphere() * 0.7f;
        const float radius = random.Range(0.05f, 0.3f);
        i % 3 == 2 ? grid.Fill(center, radius) : grid.Dig(center, radius);
        grid.UpdateGrid();
        // Welding searches through the known points, which is slow, so five of the thirty edits
        // get the edge check.
        if (i % 6 != 5) continue;
        ASSERT_EQ(OpenEdges(), 0) << "edit " << i;
    }
    // Edits without effect, or ones that removed everything, would also pass the edge check; these
    // bounds rule both out.
    EXPECT_THAT(Volume(Triangles()), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.95f)));

    // Noise sets every kind of ambiguous face against every other.
    Kestrune::Procedural::IndexBox{{}, Vec3i(11)}.ForEach(
        [&](Vec3i v) { grid.SetVertex(v.x, v.y, v.z, random.Range(0, 2) * 2.f); });
    grid.RefreshAllChunks();
    grid.UpdateGrid();
    EXPECT_EQ(OpenEdges(), 0);
}

TEST_F(MarchingCubes, ABallHasItsVolumeAndItsPlace) {
    MarchingCubesGrid& grid = Load(R"("m_GridMode": "Empty", "m_Resolution": 20)");
    // With nothing solid there is no centre, and the result is NaN, not the origin.
    EXPECT_TRUE(std::isnan(grid.GetCenter().x));
    grid.GetTransform().SetPosition({1.f, 2.f, 3.f});
    grid.Fill({1.f, 2.f, 3.f}, 0.37f);
    grid.UpdateGrid();

    const float volume = 4.f / 3.f * PI * 0.37f * 0.37f * 0.37f;
    EXPECT_NEAR(Volume(Triangles()), volume, 0.05f * volume);
    EXPECT_LT(glm::distance(grid.GetCenter(), {1.f, 2.f, 3.f}), 0.01f);
    // 20 * 20 * 20 = 8000 vertices to a unit of volume turn the sum into a volume.
    EXPECT_NEAR(grid.GetValueInsideSphere({1.f, 2.f, 3.f}, 0.5f) / 8000.f, volume, 0.05f * volume);
    // At a spacing of 0.05 the sphere holds its centre and six neighbours, but not the diagonal
    // ones at 0.071. The divisor is the whole lattice, not the vertices in the sphere.
    EXPECT_FLOAT_EQ(grid.GetNormalizedValueInsideSphere({1.f, 2.f, 3.f}, 0.06f), 7.f / (21 * 21 * 21));
    grid.Reverse();
    EXPECT_EQ(grid.GetValueInsideSphere({1.f, 2.f, 3.f}, 0.3f), 0.f);
}

TEST_F(MarchingCubes, ADigRebuildsOnlyItsChunksAndARayHitsTheNewSurface) {
    MarchingCubesGrid& grid = Load(R"("m_WorldSize": [2, 1, 1])");
    const Ray ray{{-0.49f, 3.f, 0.26f}, {0.f, -1.f, 0.f}};
    EXPECT_NEAR(Physics3D::Raycast(ray).value().point.y, 0.5f, 1e-3f);

    std::vector<std::uint32_t> versions;
    const auto renderers = grid.GetComponentsInChildren<MeshRenderer>();
    for (const auto& renderer : renderers) versions.push_back(renderer->GetMesh()->Version());
    // Chunks are 5 cells long, so a seam lies at x = -0.5 and the dig reaches to both sides of it.
    // It lowers the surface under the ray from 0.5 to about 0.5 - 0.14 = 0.36.
    grid.Dig({-0.5f, 0.5f, 0.28f}, 0.14f);
    EXPECT_NEAR(Physics3D::Raycast(ray).value().point.y, 0.5f, 1e-3f) << "not before the update";
    grid.UpdateGrid();
    EXPECT_NEAR(Physics3D::Raycast(ray).value().point.y, 0.36f, 0.02f);

    int rebuilt = 0;
    for (std::size_t i = 0; i < renderers.size(); ++i) rebuilt += renderers[i]->GetMesh()->Version() != versions[i];
    EXPECT_EQ(rebuilt, 2) << "the two at the seam";

    grid.Unload();
    Step();
    EXPECT_FALSE(Physics3D::Raycast(ray));
}

TEST_F(MarchingCubes, SizesRoundUpToWholeCellsAndRoundingBulgesAndShrinks) {
    MarchingCubesGrid& grid = Load(R"("m_WorldSize": [1, 1.000005, 1.05], "m_RoundedRectangleRadius": 1)");
    // Runs after the automatic initialization; the child count below would be too high if the
    // first chunks stayed.
    grid.Initialize();
    // At 10 cells to a unit, 1.000005 is close enough to count as 10 cells, while 1.05 gives 10.5
    // and rounds up to 11, which is 12 vertices and a third chunk.
    EXPECT_EQ(grid.MapDimensions(), Vec3i(11, 11, 12));
    EXPECT_EQ(grid.GetTransform().ChildCount(), 2 * 2 * 3);
    EXPECT_FLOAT_EQ(grid.GetTransform().LocalScale().x, 0.9f);
    // The top bulges by 0.1 / 1.55 to about 0.565, and the scale of 0.9 brings it to about 0.508.
    EXPECT_NEAR(Physics3D::Raycast({{0.01f, 3.f, 0.f}, {0.f, -1.f, 0.f}}).value().point.y, (0.5f + 0.1f / 1.55f) * 0.9f,
                1e-3f);
}

TEST_F(MarchingCubes, BadArgumentsRaiseErrorsOrChangeNothing) {
    for (const char* fields : {R"("m_WorldSize": [1, 0, 1])", R"("m_Resolution": 0)", R"("m_MaxChunkSize": -1)"}) {
        EXPECT_THROW(LoadSubject<MarchingCubesGrid>(fmt::format(R"("MarchingCubesGrid": {{{}}})", fields)).Initialize(),
                     ArgumentError)
            << fields;
    }
    MarchingCubesGrid& grid = Load(R"("m_Resolution": 10)");
    // Indices end at 10. Writing past them is an error, while asking whether a vertex is solid
    // there answers 0.
    EXPECT_THROW(grid.SetVertex(11, 0, 0, 1.f), OutOfRangeError);
    EXPECT_EQ(grid.GetVertexValue(11, 0, 0), 0);
    grid.Dig({}, 0.f);
    grid.Dig({}, -0.3f);
    // 1e30 is far beyond what an int index can hold, and must still be just a miss.
    grid.Dig(Vec3(1e30f), 0.3f);
    EXPECT_EQ(grid.GetVertex(5, 5, 5), 2.f);
    EXPECT_EQ(grid.GetNormalizedValueInsideSphere({}, 9.f), 1.f);
}

}  // namespace
