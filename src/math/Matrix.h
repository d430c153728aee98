#pragma once

#include <array>
#include <bit>
#include <string>

#include "math/Quaternion.h"
#include "math/Vector3.h"

namespace Kelvane {

/// A row-major 4 x 4 matrix for row vectors: a point is transformed as p * M, the translation lies
/// in the fourth row, and A * B applies A first. Views and projections are left-handed with depth
/// in 0..1. Angles are radians. Degenerate input gives infinities or NaN, never an error.
struct Matrix {
  float M11 = 0, M12 = 0, M13 = 0, M14 = 0;
  float M21 = 0, M22 = 0, M23 = 0, M24 = 0;
  float M31 = 0, M32 = 0, M33 = 0, M34 = 0;
  float M41 = 0, M42 = 0, M43 = 0, M44 = 0;

  static const Matrix Identity;

  static Matrix CreateTranslation(Vector3 offset);
  static Matrix CreateScale(float scale);
  static Matrix CreateRotationX(float angle);
  static Matrix CreateRotationY(float angle);

  /// `q` should be of unit length.
  static Matrix CreateFromQuaternion(Quaternion q);
  static Matrix CreateFromYawPitchRoll(float yaw, float pitch, float roll);

  static Matrix LookAtLH(Vector3 eye, Vector3 target, Vector3 up);

  /// `fov` is the vertical field of view, `aspect` is width over height.
  static Matrix PerspectiveFovLH(float fov, float aspect, float zNear, float zFar);
  static Matrix PerspectiveOffCenterLH(float left, float right, float bottom, float top,
                                       float zNear, float zFar);
  static Matrix CreateOrthographicLH(float width, float height, float zNear, float zFar);

  static Matrix Multiply(const Matrix& a, const Matrix& b);
  static Matrix Invert(const Matrix& m);

  /// The sixteen entries, row by row.
  std::array<float, 16> ToArray() const { return std::bit_cast<std::array<float, 16>>(*this); }

  std::string ToString() const;

  /// Every field equal exactly; a NaN is equal to nothing.
  constexpr bool Equals(const Matrix& other) const { return *this == other; }
  friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
  friend Matrix operator*(const Matrix& a, const Matrix& b) { return Multiply(a, b); }
};

inline constexpr Matrix Matrix::Identity{.M11 = 1, .M22 = 1, .M33 = 1, .M44 = 1};

}  // namespace Kelvane
