#pragma once

#include <array>

namespace tarnwick::ZUB::Data {

/// Degrees counter-clockwise.
enum class PieceRotation { _0 = 0, _90 = 90, _180 = 180, _270 = 270 };

inline constexpr std::array ALL_ROTATIONS{PieceRotation::_0, PieceRotation::_90, PieceRotation::_180,
                                          PieceRotation::_270};

constexpr int Degrees(PieceRotation rotation) {
    return static_cast<int>(rotation);
}

/// What one press of a turn button gives.
constexpr PieceRotation TurnedClockwise(PieceRotation rotation) {
    return static_cast<PieceRotation>((Degrees(rotation) + 270) % 360);
}

/// Whether width and height have changed places.
constexpr bool IsSideways(PieceRotation rotation) {
    return Degrees(rotation) % 180 != 0;
}

}  // namespace tarnwick::ZUB::Data
