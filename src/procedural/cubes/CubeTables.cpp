#include "procedural/cubes/CubeTables.h"

#include <algorithm>
#include <utility>

// The tables are worked out from one rule instead of being typed in: on each face of the cell, the surface cuts off
// every run of solid corners. The two cells that share a face thus always agree on it, so the surface has no holes.
namespace Kestrune::MarchingCubes {

namespace {

using Face = std::array<int, 4>;

/// Corners, clockwise as seen from outside the cell.
constexpr std::array<Face, 6> FACES{
    {{3, 2, 1, 0}, {7, 4, 5, 6}, {3, 7, 6, 2}, {0, 1, 5, 4}, {3, 0, 4, 7}, {2, 6, 5, 1}}};
constexpr int UNCUT = -1;

bool IsSolid(int cubeCase, int corner) {
    return (cubeCase >> corner & 1) != 0;
}

/// The edge from the face's corner number `i` to its next.
int EdgeOf(const Face& face, int i) {
    const std::array corners{face[i % 4], face[(i + 1) % 4]};
    const auto joins = [&](const auto& edge) { return std::ranges::is_permutation(edge, corners); };
    return static_cast<int>(std::ranges::find_if(EDGES, joins) - EDGES.begin());
}

bool ShareAFace(int edge, int otherEdge) {
    const Engine::Vec3i sum =
        CORNERS[EDGES[edge][0]] + CORNERS[EDGES[edge][1]] + CORNERS[EDGES[otherEdge][0]] + CORNERS[EDGES[otherEdge][1]];
    return sum.x % 4 == 0 || sum.y % 4 == 0 || sum.z % 4 == 0;
}

/// For each cut edge, the one that follows it clockwise around the surface, seen from the empty side.
std::array<int, 12> TraceOutline(int cubeCase) {
    std::array<int, 12> next;
    next.fill(UNCUT);
    for (const Face& face : FACES) {
        for (int before = 0; before < 4; ++before) {
            if (IsSolid(cubeCase, face[before])) continue;
            int last = before;
            while (IsSolid(cubeCase, face[(last + 1) % 4])) ++last;
            if (last != before) next[EdgeOf(face, before)] = EdgeOf(face, last);
        }
    }
    return next;
}

/// Fans the loop out from a point none of whose diagonals lies in a face, where it would touch the next cell's surface.
void AddFan(std::vector<int> loop, std::vector<int>& triangles) {
    const auto liesInAFace = [&](int edge) { return ShareAFace(loop.front(), edge); };
    for (std::size_t turn = 0; turn < loop.size() && std::any_of(loop.begin() + 2, loop.end() - 1, liesInAFace);
         ++turn) {
        std::ranges::rotate(loop, loop.begin() + 1);
    }
    for (std::size_t i = 1; i + 1 < loop.size(); ++i)
        triangles.insert(triangles.end(), {loop[i], loop[0], loop[i + 1]});
}

std::vector<int> Triangulate(int cubeCase) {
    std::vector<int> triangles;
    std::array<int, 12> next = TraceOutline(cubeCase);
    for (int start = 0; start < 12; ++start) {
        std::vector<int> loop;
        for (int edge = start; next[edge] != UNCUT; edge = std::exchange(next[edge], UNCUT)) loop.push_back(edge);
        if (!loop.empty()) AddFan(std::move(loop), triangles);
    }
    return triangles;
}

std::uint16_t CutEdges(int cubeCase) {
    std::uint16_t mask = 0;
    for (int edge = 0; edge < 12; ++edge) {
        if (IsSolid(cubeCase, EDGES[edge][0]) != IsSolid(cubeCase, EDGES[edge][1])) mask |= 1 << edge;
    }
    return mask;
}

template <class Row>
std::array<Row, 256> Tabulate(Row (*rowOf)(int cubeCase)) {
    std::array<Row, 256> table;
    for (int cubeCase = 0; cubeCase < 256; ++cubeCase) table[cubeCase] = rowOf(cubeCase);
    return table;
}

}  // namespace

const std::array<std::uint16_t, 256> EDGE_MAP = Tabulate(CutEdges);
const std::array<std::vector<int>, 256> TRIANGULATION_MAP = Tabulate(Triangulate);

}  // namespace Kestrune::MarchingCubes
