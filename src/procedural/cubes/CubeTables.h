#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

/// The marching-cubes tables. A case has bit k set when corner k of the cell is solid.
namespace Kestrune::MarchingCubes {

inline constexpr std::array<Engine::Vec3i, 8> CORNERS{
    {{0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}}};

/// The two corners of each edge.
inline constexpr std::array<std::array<int, 2>, 12> EDGES{
    {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};

/// For each case, a bit for every edge that the surface cuts.
extern const std::array<std::uint16_t, 256> EDGE_MAP;

/// For each case, three edges to a triangle. In this order a triangle faces into the solid.
extern const std::array<std::vector<int>, 256> TRIANGULATION_MAP;

}  // namespace Kestrune::MarchingCubes
