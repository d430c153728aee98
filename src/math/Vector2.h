/*
 * Provides a two-component float vector as a small value type, with its arithmetic inline.
 * Lengths, distances and normalising are built on the operators below, and the compound
 * assignments reuse the binary ones, so a change to an operator reaches them all.
 */
#pragma once

#include <cmath>
#include <string>

namespace Kelvane {

// A declaration is enough for a reference parameter. Including Matrix.h would make a cycle, since
// it reaches this header through Vector3.h.
struct Matrix;

struct Vector2 {
  float X = 0;
  float Y = 0;

  // Only declared here, because the type is still incomplete inside its own body; the values
  // follow the struct.
  static const Vector2 Zero, One, UnitX, UnitY;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : X(x), Y(y) {}
  constexpr explicit Vector2(float value) : X(value), Y(value) {}

  float Length() const { return std::sqrt(X * X + Y * Y); }

  /// A zero vector gives NaN.
  void Normalize() { *this = Normalize(*this); }
  // Leaves its argument alone, so a dropped result would be a lost call; the member form changes
  // the vector in place.
  [[nodiscard]] static Vector2 Normalize(Vector2 v) { return v / v.Length(); }

  static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.X * b.X + a.Y * b.Y; }

  /// The point (X, Y, 0) times `m`.
  static Vector2 Transform(Vector2 point, const Matrix& m);

  std::string ToString() const;

  /// Every field equal exactly; a NaN is equal to nothing.
  constexpr bool Equals(Vector2 other) const { return *this == other; }
  friend constexpr bool operator==(Vector2, Vector2) = default;
  friend constexpr Vector2 operator-(Vector2 v) { return {-v.X, -v.Y}; }
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.X - b.X, a.Y - b.Y}; }
  // Component by component, not a dot product: (2, 3) * (4, 5) is (8, 15).
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.X * b.X, a.Y * b.Y}; }
  friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.X * s, v.Y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.X / b.X, a.Y / b.Y}; }
  // Multiplies by the reciprocal, so the last bit can differ from dividing each component.
  friend constexpr Vector2 operator/(Vector2 v, float divisor) { return v * (1 / divisor); }

  constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
  constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
};

inline constexpr Vector2 Vector2::Zero{0, 0};
inline constexpr Vector2 Vector2::One{1, 1};
inline constexpr Vector2 Vector2::UnitX{1, 0};
inline constexpr Vector2 Vector2::UnitY{0, 1};

}  // namespace Kelvane
