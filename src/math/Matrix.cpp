/*
 * Builds, multiplies and inverts 4 x 4 matrices, and applies them to points and directions. Yaw,
 * pitch and roll go through a quaternion, and the field-of-view projection goes through the
 * off-centre one. Multiply and Invert need indices, so they bit-cast the matrix to an array of
 * rows and back, which works only while the fields of Matrix stay sixteen floats in row order.
 */
#include "math/Matrix.h"

#include <cmath>

namespace Kelvane {
namespace {

using Rows = std::array<std::array<float, 4>, 4>;

/// The signed determinant of what is left of `m` without one row and one column.
float Cofactor(const Rows& m, int row, int column) {
  // Row i lists the indices other than i in ascending order, so i = 1 gives 0, 2, 3. Swapping two
  // of them would flip the sign of the minor.
  constexpr int kOthers[4][3] = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
  const auto [r0, r1, r2] = kOthers[row];
  const auto [c0, c1, c2] = kOthers[column];
  const float minor = m[r0][c0] * (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) -
                      m[r0][c1] * (m[r1][c0] * m[r2][c2] - m[r1][c2] * m[r2][c0]) +
                      m[r0][c2] * (m[r1][c0] * m[r2][c1] - m[r1][c1] * m[r2][c0]);
  // Signs alternate like a chessboard: (0, 1) is negated, (1, 1) is not.
  return (row + column) % 2 == 0 ? minor : -minor;
}

}  // namespace

Vector2 Vector2::Transform(Vector2 point, const Matrix& m) {
  // Z is 0 and w is 1, so the third row drops out and the fourth is added whole.
  return {point.X * m.M11 + point.Y * m.M21 + m.M41, point.X * m.M12 + point.Y * m.M22 + m.M42};
}

Vector3 Vector3::Transform(Vector3 point, const Matrix& m) {
  return TransformNormal(point, m) + Vector3(m.M41, m.M42, m.M43);
}

Vector3 Vector3::TransformNormal(Vector3 normal, const Matrix& m) {
  return {Dot(normal, {m.M11, m.M21, m.M31}), Dot(normal, {m.M12, m.M22, m.M32}),
          Dot(normal, {m.M13, m.M23, m.M33})};
}

Matrix Matrix::CreateTranslation(Vector3 offset) {
  return {
      .M11 = 1, .M22 = 1, .M33 = 1, .M41 = offset.X, .M42 = offset.Y, .M43 = offset.Z, .M44 = 1};
}

Matrix Matrix::CreateScale(float scale) {
  return {.M11 = scale, .M22 = scale, .M33 = scale, .M44 = 1};
}

Matrix Matrix::CreateRotationX(float angle) {
  const float sin = MathHelper::Sin(angle), cos = MathHelper::Cos(angle);
  // A positive angle turns +Y towards +Z: at a quarter turn (0, 1, 0) becomes the second row, (0,
  // 0, 1).
  return {.M11 = 1, .M22 = cos, .M23 = sin, .M32 = -sin, .M33 = cos, .M44 = 1};
}

Matrix Matrix::CreateRotationY(float angle) {
  const float sin = MathHelper::Sin(angle), cos = MathHelper::Cos(angle);
  return {.M11 = cos, .M13 = -sin, .M22 = 1, .M31 = sin, .M33 = cos, .M44 = 1};
}

Matrix Matrix::CreateFromQuaternion(Quaternion q) {
  const auto [x, y, z, w] = q;
  // clang-format off
  return {1 - 2 * (y * y + z * z), 2 * (x * y + z * w),     2 * (z * x - y * w),     0,
          2 * (x * y - z * w),     1 - 2 * (z * z + x * x), 2 * (y * z + x * w),     0,
          2 * (z * x + y * w),     2 * (y * z - x * w),     1 - 2 * (y * y + x * x), 0,
          0,                       0,                       0,                       1};
  // clang-format on
}

Matrix Matrix::CreateFromYawPitchRoll(float yaw, float pitch, float roll) {
  return CreateFromQuaternion(Quaternion::CreateFromYawPitchRoll(yaw, pitch, roll));
}

Matrix Matrix::LookAtLH(Vector3 eye, Vector3 target, Vector3 up) {
  // The axes form the columns, and the last row moves the eye to the origin. y is the cross
  // product of two perpendicular unit vectors, so it needs no normalising. If target equals eye,
  // or up is parallel to the view, a zero vector is normalised and gives NaN.
  const Vector3 z = Vector3::Normalize(target - eye);
  const Vector3 x = Vector3::Normalize(Vector3::Cross(up, z));
  const Vector3 y = Vector3::Cross(z, x);
  // clang-format off
  return {x.X,                   y.X,                   z.X,                   0,
          x.Y,                   y.Y,                   z.Y,                   0,
          x.Z,                   y.Z,                   z.Z,                   0,
          -Vector3::Dot(x, eye), -Vector3::Dot(y, eye), -Vector3::Dot(z, eye), 1};
  // clang-format on
}

Matrix Matrix::PerspectiveFovLH(float fov, float aspect, float zNear, float zFar) {
  const auto yScale = static_cast<float>(1 / std::tan(fov * 0.5));
  const float xScale = yScale / aspect;
  // Half the extent at the near plane: fov pi / 2, aspect 2 and zNear 1 give 2 by 1.
  const float halfWidth = zNear / xScale;
  const float halfHeight = zNear / yScale;
  return PerspectiveOffCenterLH(-halfWidth, halfWidth, -halfHeight, halfHeight, zNear, zFar);
}

Matrix Matrix::PerspectiveOffCenterLH(float left, float right, float bottom, float top, float zNear,
                                      float zFar) {
  // M34 copies z into w for the later division. Near 1 and far 5 give 1.25, so z = 1 maps to 0 and
  // z = 5 to (6.25 - 1.25) / 5 = 1.
  const float depthScale = zFar / (zFar - zNear);
  return {.M11 = 2 * zNear / (right - left),
          .M22 = 2 * zNear / (top - bottom),
          .M31 = (left + right) / (left - right),
          .M32 = (bottom + top) / (bottom - top),
          .M33 = depthScale,
          .M34 = 1,
          .M43 = -zNear * depthScale};
}

Matrix Matrix::CreateOrthographicLH(float width, float height, float zNear, float zFar) {
  return {.M11 = 2 / width,
          .M22 = 2 / height,
          .M33 = 1 / (zFar - zNear),
          .M43 = zNear / (zNear - zFar),
          .M44 = 1};
}

Matrix Matrix::Multiply(const Matrix& a, const Matrix& b) {
  const auto left = std::bit_cast<Rows>(a);
  const auto right = std::bit_cast<Rows>(b);
  Rows product;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      product[r][c] = left[r][0] * right[0][c] + left[r][1] * right[1][c] +
                      left[r][2] * right[2][c] + left[r][3] * right[3][c];
    }
  }
  return std::bit_cast<Matrix>(product);
}

Matrix Matrix::Invert(const Matrix& m) {
  // The adjugate over the determinant, which is expanded along the first row.
  const auto rows = std::bit_cast<Rows>(m);
  float determinant = 0;
  for (int c = 0; c < 4; ++c) determinant += rows[0][c] * Cofactor(rows, 0, c);
  const float scale = 1 / determinant;

  Rows inverse;
  for (int r = 0; r < 4; ++r) {
    // Row and column are swapped because the adjugate is the transposed cofactor matrix. For a
    // translation by 5 along X, entry [3][0] takes Cofactor(rows, 0, 3) = -5.
    for (int c = 0; c < 4; ++c) inverse[r][c] = Cofactor(rows, c, r) * scale;
  }
  return std::bit_cast<Matrix>(inverse);
}

}  // namespace Kelvane
