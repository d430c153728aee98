/*
 * Fixes the conventions of the matrix code: row vectors multiplied from the left, a left-handed
 * view along +z, and depth from 0 to 1. Points with easily computed images are sent through each
 * kind of matrix, and rotations built in several ways are compared entry by entry. Swapping a
 * factor or a sign anywhere shows up as a wrong point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/Matrix.h"
#include "support/IsCloseTo.h"

namespace Kelvane {
namespace {

using MathHelper::PiOver2;
using testing::FloatNear;
using Testing::IsCloseTo;

auto HasEntriesOf(const Matrix& expected) {
  return testing::Pointwise(FloatNear(1e-5f), expected.ToArray());
}

// Transform leaves out the perspective division, so it is done here: the divisor is the point's
// product with the fourth column.
Vector3 Project(Vector3 p, const Matrix& m) {
  return Vector3::Transform(p, m) / (p.X * m.M14 + p.Y * m.M24 + p.Z * m.M34 + m.M44);
}

TEST(Matrix, AProductAppliesItsLeftFactorFirst) {
  const Matrix move = Matrix::CreateTranslation({10, 20, 30});
  const Matrix grow = Matrix::CreateScale(2);
  // Moved first, x becomes (1 + 10) * 2 = 22; scaled first, it becomes 1 * 2 + 10 = 12.
  EXPECT_EQ(Vector3::Transform({1, 2, 3}, move * grow), Vector3(22, 44, 66));
  EXPECT_EQ(Vector3::Transform({1, 2, 3}, grow * move), Vector3(12, 24, 36));
  EXPECT_EQ(Vector3::TransformNormal({1, 2, 3}, grow * move), Vector3(2, 4, 6));
  EXPECT_EQ(Vector2::Transform({1, 2}, grow * move), Vector2(12, 24));
}

TEST(Matrix, RotationsTurnTheRightWay) {
  EXPECT_THAT(Vector3::Transform(Vector3::UnitY, Matrix::CreateRotationX(PiOver2)),
              IsCloseTo(Vector3::UnitZ));
  EXPECT_THAT(Vector3::Transform(Vector3::UnitZ, Matrix::CreateRotationY(PiOver2)),
              IsCloseTo(Vector3::UnitX));
}

TEST(Matrix, QuaternionsAgreeWithMatrices) {
  const float yaw = 0.7f, pitch = -0.4f, roll = 1.9f;
  const auto turn = Quaternion::CreateFromAxisAngle;
  const Matrix expected = Matrix::CreateFromQuaternion(turn(Vector3::UnitZ, roll)) *
                          Matrix::CreateRotationX(pitch) * Matrix::CreateRotationY(yaw);
  EXPECT_THAT(Matrix::CreateFromYawPitchRoll(yaw, pitch, roll).ToArray(), HasEntriesOf(expected));

  // Quaternion products apply their right factor first, so the order is the reverse of the matrix
  // product above. The last factor is three times the identity, which gives Normalize a length of
  // 3 to remove.
  Quaternion product = turn(Vector3::UnitY, yaw) * turn(Vector3::UnitX, pitch) *
                       turn(Vector3::UnitZ, roll) * Quaternion(0, 0, 0, 3);
  product.Normalize();
  EXPECT_THAT(Matrix::CreateFromQuaternion(product).ToArray(), HasEntriesOf(expected));
}

TEST(Matrix, AViewLooksAlongZWithXToTheRight) {
  const Matrix view = Matrix::LookAtLH({5, 1, 0}, {0, 1, 0}, Vector3::Up);
  // The eye looks along -x, so right is +z. Relative to the eye the point is (-5, 2, 1), hence 1
  // to the right, 2 up and 5 ahead.
  EXPECT_THAT(Vector3::Transform({0, 3, 1}, view), IsCloseTo(Vector3(1, 2, 5)));
}

TEST(Matrix, ProjectionsMapTheirVolumeToTheUnitRange) {
  const Matrix perspective = Matrix::PerspectiveFovLH(PiOver2, 2, 1, 101);
  // At 90 degrees the near plane at distance 1 reaches 1 upwards and, with an aspect of 2, 2
  // sideways; at 101 the half width is 202.
  EXPECT_THAT(Project({2, 1, 1}, perspective), IsCloseTo(Vector3(1, 1, 0)));
  EXPECT_THAT(Project({-202, 0, 101}, perspective), IsCloseTo(Vector3(-1, 0, 1)));

  const Matrix offCenter = Matrix::PerspectiveOffCenterLH(1, 3, -4, 2, 2, 10);
  EXPECT_THAT(Project({1, 2, 2}, offCenter), IsCloseTo(Vector3(-1, 1, 0)));
  // The far plane is five times as distant as the near one, so the corner (3, -4) grows to (15,
  // -20).
  EXPECT_THAT(Project({15, -20, 10}, offCenter), IsCloseTo(Vector3(1, -1, 1)));

  const Matrix flat = Matrix::CreateOrthographicLH(2, 4, 2, 10);
  EXPECT_THAT(Project({1, -2, 2}, flat), IsCloseTo(Vector3(1, -1, 0)));
  EXPECT_THAT(Project({0, 1, 10}, flat), IsCloseTo(Vector3(0, 0.5f, 1)));
}

TEST(Matrix, InvertUndoesAGeneralMatrixAndGivesNoErrorForASingularOne) {
  const Matrix m{2, 1, -1, 3, 4, -3, 2, 1, 1, 5, 3, -2, -1, 2, 6, 4};
  EXPECT_THAT((m * Matrix::Invert(m)).ToArray(), HasEntriesOf(Matrix::Identity));
  // A singular matrix is divided by a determinant of zero; callers have to check the result for
  // finite entries.
  EXPECT_FALSE(std::isfinite(Matrix::Invert(Matrix::CreateScale(0)).M11));
}

}  // namespace
}  // namespace Kelvane
