#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"
#include "foundation/math/SquareMatrix.h"

namespace Kestrune::Math {

/// The static forms work on the top-left 3 by 3 entries of any matrix.
///
/// Euler angles come as (theta, psi, phi), for the rotation Rz(phi) Ry(theta) Rx(psi). That is not the order in which
/// the runtime's transforms turn.
class Matrix3 final : public SquareMatrix<Matrix3, 3> {
public:
    using Matrix::Determinant;
    using SquareMatrix::SquareMatrix;

    static float Determinant(const Matrix& m);
    static std::optional<Matrix3> Inverse(const Matrix& m);
    std::optional<Matrix3> Inverse() const { return Inverse(*this); }

    /// In homogeneous coordinates, with `z` as the point's third.
    Engine::Vec2 TransformPoint(Engine::Vec2 point, float z = 1.f) const;
    std::vector<Engine::Vec2> TransformPoints(std::span<const Engine::Vec2> points, float z = 1.f) const;

    static Matrix3 CreateFromEulerAnglesRad(float theta, float psi, float phi);
    static Matrix3 CreateFromEulerAnglesDeg(float theta, float psi, float phi);

    /// The two solutions. These raise `NotImplementedError` in gimbal lock, where there are endlessly many.
    std::array<Engine::Vec3, 2> GetEulerAnglesRad() const;
    std::array<Engine::Vec3, 2> GetEulerAnglesDeg() const;
    /// The solution whose psi is at most a quarter turn.
    Engine::Vec3 GetEulerAnglesRadMaxPitch() const;
    Engine::Vec3 GetEulerAnglesDegMaxPitch() const;

    /// Three lines, with at most two decimals.
    std::string ToString() const override;
    /// C++ source that makes this matrix, to seven decimals.
    std::string GetInstanciationString() const;
};

Engine::Vec3 operator*(const Matrix3& m, Engine::Vec3 v);

}  // namespace Kestrune::Math
