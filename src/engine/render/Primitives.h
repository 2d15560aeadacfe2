#pragma once

#include <optional>

namespace Engine {

class Mesh;

/// Shapes around the origin that fill a box of size 1.
enum class Primitive {
    Quad,   ///< Upright, facing -z.
    Plane,  ///< Level, facing up.
    Cube,
    RoundedCube,  ///< Its faces share their vertices, so it stays smooth when deformed; it cannot take a texture.
    Sphere,
    Cylinder,  ///< Along y.
};

/// Replaces the mesh by the shape, with normals, tangents and texture coordinates. `segments` is the number of cells
/// along a side (1 by default, for a rounded cube 12) or around a round one (32). Raises `OutOfRangeError` for too few.
void BuildPrimitive(Mesh& mesh, Primitive shape, std::optional<int> segments = {});

}  // namespace Engine
