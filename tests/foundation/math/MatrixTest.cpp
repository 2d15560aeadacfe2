/*
 * Checks matrix arithmetic, storage, inverses, eigenvalues, Euler angles and text output on small
 * matrices whose results can be worked out by hand, then the equation solvers. Elements are
 * addressed row first, and a linear system is a matrix whose last column holds the right-hand
 * sides.
 */
#include "foundation/FoundationTest.h"
#include "foundation/math/EquationSolver.h"
#include "foundation/math/Matrix2.h"
#include "foundation/math/Matrix3.h"

namespace {

using namespace Engine;
using namespace Kestrune::Math;
using namespace EquationSolver;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;
using Values = Matrix::Values;
using MatrixTest = Testing::FoundationTest;

TEST_F(MatrixTest, ArithmeticChecksItsSizes) {
    const Matrix wide(Values{{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ((wide * wide.Transpose()).GetArray(), (Values{{14, 32}, {32, 77}}));
    // 3 - 2 + 1 = 2 times the matrix, since dividing by 0.5 doubles it.
    EXPECT_EQ((wide * 3.f - wide / 0.5f + wide).GetArray(), (wide * 2.f).GetArray());
    EXPECT_EQ(wide.Trace(), 6.f);
    // The first call reads the 6; row 2 does not exist and must add 0, not the nearest element.
    EXPECT_EQ(wide.GetClampedValue(1, 2) + wide.GetClampedValue(2, 0), 6.f);
    EXPECT_THAT(wide.GetColumn(1), ElementsAre(2, 5));

    EXPECT_THROW(wide * wide, ArgumentError);
    EXPECT_THROW(Matrix(2) + wide, ArgumentError);
    EXPECT_THROW(wide(0, 3), OutOfRangeError);
    EXPECT_THROW(Matrix(4).Determinant(), NotImplementedError);
}

TEST_F(MatrixTest, AGivenArrayIsSharedButACopyIsNot) {
    // The matrix built from this pointer writes through to it, whereas copying a matrix duplicates
    // the values, so the copy keeps its 0.
    const auto values = std::make_shared<Values>(2, 2);
    Matrix2 shared(values), copy = shared;
    shared(0, 1) = 5.f;
    EXPECT_EQ((*values)(0, 1), 5.f);
    EXPECT_EQ(copy(0, 1), 0.f);
}

TEST_F(MatrixTest, InversesAndEigenValues) {
    const Matrix3 m(Values{{1, 2, 3}, {0, 1, 4}, {5, 6, 0}});
    EXPECT_EQ(m.Determinant(), 1.f);
    EXPECT_EQ((m * *m.Inverse()).GetArray(), Matrix3::Identity().GetArray());
    // The point gets 1 as third coordinate and gives (4, 4, 5); dividing by the 5 leaves (0.8,
    // 0.8).
    EXPECT_THAT(m.TransformPoint({1, 0}, 1.f), IsNear(Vec2(0.8f)));

    EXPECT_EQ(Matrix(Values{{1, 2}, {3, 4}}).Inverse()->GetArray(), (Values{{-2, 1}, {1.5, -0.5}}));
    // The rows are proportional, so the determinant is 1*4 - 2*2 = 0 and the result is empty.
    EXPECT_FALSE(Matrix2(Values{{1, 2}, {2, 4}}).Inverse());
    EXPECT_THAT(Matrix2(Values{{3, 0}, {0, 2}}).EigenValues(), ElementsAre(2, 3));
    // A quarter turn has the characteristic equation x^2 + 1 = 0, which has no real root.
    EXPECT_THAT(Matrix2(Values{{0, -1}, {1, 0}}).EigenValues(), IsEmpty());
}

TEST_F(MatrixTest, EulerAnglesComeBack) {
    EXPECT_THAT(Matrix3::CreateFromEulerAnglesDeg(0, 90, 0) * Vec3(0, 1, 0), IsNear(Vec3(0, 0, 1)));
    // The second set goes past 90 degrees in two angles, so the way back must not fold them into a
    // smaller range.
    for (const Vec3& angles : {Vec3(30, 20, 10), Vec3(150, -40, 100)}) {
        EXPECT_THAT(Matrix3::CreateFromEulerAnglesDeg(angles.x, angles.y, angles.z).GetEulerAnglesDegMaxPitch(),
                    IsNear(angles));
    }
    EXPECT_THAT([] { Matrix3::CreateFromEulerAnglesDeg(90, 0, 0).GetEulerAnglesRad(); },
                testing::ThrowsMessage<NotImplementedError>("Nope"));
}

TEST_F(MatrixTest, TextForms) {
    EXPECT_EQ(Matrix2::Identity().ToString(), "Matrix(2,2)\n(1,0,)\n(0,1,)\n");
    EXPECT_EQ((Matrix3::Identity() / 3.f).ToString(), "0.33,0,0\n0,0.33,0\n0,0,0.33");
    EXPECT_THAT(Matrix3(0.5f).GetInstanciationString(),
                testing::StartsWith("Matrix3(Matrix::Values{{0.5000000f, 0.5000000f, 0.5000000f}, {"));
}

TEST_F(MatrixTest, EquationsAreSolved) {
    EXPECT_THAT(SolveSecondDegree(1, -3, 2), ElementsAre(1, 2));
    // A double root is listed once; with a leading 0 the next case falls back to the linear 2x =
    // 8.
    EXPECT_THAT(SolveSecondDegree(1, 2, 1), ElementsAre(-1));
    EXPECT_THAT(SolveSecondDegree(0, 2, -8), ElementsAre(4));
    EXPECT_THAT(SolveSecondDegree(0, 0, 1), IsEmpty());

    // Row 0 starts with zeros, so the rows must be swapped. It gives z = 3; y is free and set to
    // 0, which leaves x = 5 - 3 = 2.
    Matrix system(Values{{0, 0, 2, 6}, {1, 1, 1, 5}});
    EXPECT_THAT(SolveLinearSystem(system).solution, ElementsAre(2, 0, 3));
    EXPECT_EQ(system(0, 0), 0.f);
    // With false the solver reduces the caller's matrix itself, whereas the default call above
    // left it unchanged.
    SolveLinearSystem(system, false);
    EXPECT_EQ(system.GetArray(), (Values{{1, 1, 0, 2}, {0, 0, 1, 3}}));

    Matrix contradiction(Values{{1, 1, 1}, {1, 1, 2}});
    EXPECT_FALSE(SolveLinearSystem(contradiction).hasSolution);
}

}  // namespace
