/*
 * Provides the three-component float vector that the matrix, quaternion, plane and ray code
 * computes with. Most of it is inline and built from a few pieces: Dot gives the lengths, the
 * lengths give normalising and distances, and the compound assignments go through the binary
 * operators. The two transforms need the fields of Matrix and are defined with it.
 */
#pragma once

#include <cmath>
#include <string>

#include "math/MathHelper.h"
#include "math/Vector2.h"

namespace Kelvane {

// Matrix.h includes this header, so Matrix can only be declared here.
struct Matrix;

struct Vector3 {
  float X = 0;
  float Y = 0;
  float Z = 0;

  static const Vector3 Zero, One, UnitX, UnitY, UnitZ;
  static const Vector3 Up, Down, Right, Left, Forward, Backward;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
  constexpr Vector3(Vector2 xy, float z) : X(xy.X), Y(xy.Y), Z(z) {}
  // Explicit, so that a lone float does not silently become a vector with three equal components.
  constexpr explicit Vector3(float value) : X(value), Y(value), Z(value) {}

  // Spares the square root when lengths are only compared: (2, 3, 6) gives 49, and Length gives 7.
  constexpr float LengthSquared() const { return Dot(*this, *this); }
  float Length() const { return std::sqrt(LengthSquared()); }

  /// A zero vector gives NaN.
  void Normalize() { *this = Normalize(*this); }
  [[nodiscard]] static Vector3 Normalize(Vector3 v) { return v / v.Length(); }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    // The order of the arguments matters, as swapping them negates the result. Right x Up is (0,
    // 0, 1), which is Backward. Matrix::LookAtLH relies on this order for its axes.
    return {a.Y * b.Z - a.Z * b.Y, -(a.X * b.Z - a.Z * b.X), a.X * b.Y - a.Y * b.X};
  }

  static constexpr Vector3 Subtract(Vector3 a, Vector3 b) { return a - b; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
  // Compare it with a squared limit: points 3 apart give 9.
  static constexpr float DistanceSquared(Vector3 a, Vector3 b) { return (a - b).LengthSquared(); }

  /// `amount` is not clamped.
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float amount) { return a + (b - a) * amount; }

  // Each component is chosen on its own, so the result can mix both arguments and equal neither.
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {MathHelper::Min(a.X, b.X), MathHelper::Min(a.Y, b.Y), MathHelper::Min(a.Z, b.Z)};
  }

  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {MathHelper::Max(a.X, b.X), MathHelper::Max(a.Y, b.Y), MathHelper::Max(a.Z, b.Z)};
  }

  // Each component is held to its own pair of bounds, which limits the point to a box and can
  // change its direction from the origin.
  static constexpr Vector3 Clamp(Vector3 v, Vector3 min, Vector3 max) {
    return {MathHelper::Clamp(v.X, min.X, max.X), MathHelper::Clamp(v.Y, min.Y, max.Y),
            MathHelper::Clamp(v.Z, min.Z, max.Z)};
  }

  /// `point` times `m`, with no division by w.
  static Vector3 Transform(Vector3 point, const Matrix& m);

  /// `normal` times `m` without its translation; the result is not renormalised.
  static Vector3 TransformNormal(Vector3 normal, const Matrix& m);

  std::string ToString() const;

  /// Every field equal exactly; a NaN is equal to nothing.
  constexpr bool Equals(Vector3 other) const { return *this == other; }
  friend constexpr bool operator==(Vector3, Vector3) = default;
  friend constexpr Vector3 operator-(Vector3 v) { return {-v.X, -v.Y, -v.Z}; }
  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
  }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
  }
  // Component by component; Dot and Cross are the other products.
  friend constexpr Vector3 operator*(Vector3 a, Vector3 b) {
    return {a.X * b.X, a.Y * b.Y, a.Z * b.Z};
  }
  friend constexpr Vector3 operator/(Vector3 a, Vector3 b) {
    return {a.X / b.X, a.Y / b.Y, a.Z / b.Z};
  }
  friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.X * s, v.Y * s, v.Z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
  // One division and three multiplications. A divisor of zero makes the reciprocal infinite, so
  // components of zero turn into NaN and the others into infinities.
  friend constexpr Vector3 operator/(Vector3 v, float divisor) { return v * (1 / divisor); }

  constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
  constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
  constexpr Vector3& operator*=(Vector3 v) { return *this = *this * v; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0};
inline constexpr Vector3 Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::UnitX{1, 0, 0};
inline constexpr Vector3 Vector3::UnitY{0, 1, 0};
inline constexpr Vector3 Vector3::UnitZ{0, 0, 1};
inline constexpr Vector3 Vector3::Up{0, 1, 0};
inline constexpr Vector3 Vector3::Down{0, -1, 0};
inline constexpr Vector3 Vector3::Right{1, 0, 0};
inline constexpr Vector3 Vector3::Left{-1, 0, 0};
// Forward is -Z, while the view space of Matrix::LookAtLH looks along +Z.
inline constexpr Vector3 Vector3::Forward{0, 0, -1};
inline constexpr Vector3 Vector3::Backward{0, 0, 1};

}  // namespace Kelvane
