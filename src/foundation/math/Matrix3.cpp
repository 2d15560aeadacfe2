/*
 * Provides closed 3 by 3 formulas, transforms of points in the plane, and conversion between
 * rotation matrices and Euler angles. The angle getters all build on `GetEulerAnglesRad`, which
 * inverts the entries that `CreateFromEulerAnglesRad` writes, so the layout of those two must
 * change together.
 */
#include "foundation/math/Matrix3.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/text/Culture.h"

namespace Kestrune::Math {

using namespace Engine;

namespace {

// The indices go round modulo 3, which already brings in the alternating sign. For (0, 1) it gives
// m(1, 2) m(2, 0) - m(1, 0) m(2, 2), the minor negated.
float Cofactor(const Matrix& m, int i, int j) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
    return m(i1, j1) * m(i2, j2) - m(i1, j2) * m(i2, j1);
}

}  // namespace

float Matrix3::Determinant(const Matrix& m) {
    return m(0, 2) * m(1, 0) * m(2, 1) + m(0, 1) * m(1, 2) * m(2, 0) + m(0, 0) * m(1, 1) * m(2, 2) -
           m(0, 2) * m(1, 1) * m(2, 0) - m(0, 0) * m(1, 2) * m(2, 1) - m(1, 0) * m(0, 1) * m(2, 2);
}

std::optional<Matrix3> Matrix3::Inverse(const Matrix& m) {
    const float determinant = Determinant(m);
    if (determinant == 0.f) return std::nullopt;
    // `j` and `i` are swapped on purpose: the inverse is the transposed matrix of cofactors over
    // the determinant.
    return Matrix3(Values::Generate(3, 3, [&](int i, int j) { return Cofactor(m, j, i) / determinant; }));
}

Vec2 Matrix3::TransformPoint(Vec2 point, float z) const {
    const Vec3 v = *this * Vec3(point, z);
    // The division returns to the plane. With rows (1, 0, 5), (0, 1, 0), (0, 0, 1), the point (2,
    // 3) moves to (7, 3) for z = 1, but to (6, 1.5) for z = 2.
    return Vec2(v) / v.z;
}

std::vector<Vec2> Matrix3::TransformPoints(std::span<const Vec2> points, float z) const {
    std::vector<Vec2> transformed;
    for (Vec2 point : points) transformed.push_back(TransformPoint(point, z));
    return transformed;
}

Matrix3 Matrix3::CreateFromEulerAnglesRad(float theta, float psi, float phi) {
    const float ct = std::cos(theta), st = std::sin(theta);
    const float cs = std::cos(psi), ss = std::sin(psi);
    const float cf = std::cos(phi), sf = std::sin(phi);
    return Matrix3(Values{{ct * cf, cf * st * ss - cs * sf, cf * cs * st + sf * ss},
                          {ct * sf, cf * cs + sf * st * ss, cs * st * sf - cf * ss},
                          {-st, ct * ss, ct * cs}});
}

Matrix3 Matrix3::CreateFromEulerAnglesDeg(float theta, float psi, float phi) {
    return CreateFromEulerAnglesRad(theta * DEG_TO_RAD, psi * DEG_TO_RAD, phi * DEG_TO_RAD);
}

std::array<Vec3, 2> Matrix3::GetEulerAnglesRad() const {
    const Matrix& m = *this;
    // Tested on the sine, because the cosine of a float never comes out as exactly 0.
    if (std::abs(m(2, 0)) >= 1.f) throw NotImplementedError("Nope");

    const auto solution = [&](float theta) {
        const float c = std::cos(theta);
        // Both entries of each pair carry the factor cos(theta). Dividing by it restores their
        // signs, which `atan2` needs to find the quadrant when the cosine is negative.
        return Vec3(theta, std::atan2(m(2, 1) / c, m(2, 2) / c), std::atan2(m(1, 0) / c, m(0, 0) / c));
    };
    // The entry is -sin(theta), so `-a` is one angle and `a + PI` the other with that sine. A
    // theta of 0.5 gives 0.5 and about 2.64.
    const float a = std::asin(m(2, 0));
    return {solution(-a), solution(a + PI)};
}

std::array<Vec3, 2> Matrix3::GetEulerAnglesDeg() const {
    const auto [first, second] = GetEulerAnglesRad();
    return {first * RAD_TO_DEG, second * RAD_TO_DEG};
}

Vec3 Matrix3::GetEulerAnglesRadMaxPitch() const {
    const auto [first, second] = GetEulerAnglesRad();
    // The two psi lie half a turn apart, so when the first is beyond a quarter turn the second is
    // within it.
    return std::abs(first.y) <= PI / 2.f ? first : second;
}

Vec3 Matrix3::GetEulerAnglesDegMaxPitch() const {
    return GetEulerAnglesRadMaxPitch() * RAD_TO_DEG;
}

std::string Matrix3::ToString() const {
    std::vector<std::string> lines;
    for (int i = 0; i < 3; ++i) {
        const auto entry = [&](int j) { return Culture::FormatNumber((*this)(i, j), 0, 2); };
        lines.push_back(fmt::format("{},{},{}", entry(0), entry(1), entry(2)));
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

std::string Matrix3::GetInstanciationString() const {
    // The separator ends each number but the last, whose "f" stands in the outer format.
    const auto row = [&](int i) { return fmt::format("{{{:.7f}f}}", fmt::join(GetRow(i), "f, ")); };
    return fmt::format("Matrix3(Matrix::Values{{{}, {}, {}}})", row(0), row(1), row(2));
}

Vec3 operator*(const Matrix3& m, Vec3 v) {
    const auto row = [&](int i) { return m(i, 0) * v.x + m(i, 1) * v.y + m(i, 2) * v.z; };
    return {row(0), row(1), row(2)};
}

}  // namespace Kestrune::Math
