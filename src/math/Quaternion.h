#pragma once

#include <string>

#include "math/Vector3.h"

namespace Kelvane {

/// (X, Y, Z) is the vector part, W the scalar part. Angles are radians.
struct Quaternion {
  float X = 0;
  float Y = 0;
  float Z = 0;
  float W = 0;

  static const Quaternion Identity;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
  constexpr Quaternion(Vector3 vectorPart, float scalarPart)
      : X(vectorPart.X), Y(vectorPart.Y), Z(vectorPart.Z), W(scalarPart) {}

  /// `axis` is used as given, not normalised.
  static Quaternion CreateFromAxisAngle(Vector3 axis, float angle);

  /// Rolls about Z, then pitches about X, then yaws about Y.
  static Quaternion CreateFromYawPitchRoll(float yaw, float pitch, float roll);

  void Normalize();

  /// Quaternions have no text form: throws std::logic_error.
  std::string ToString() const;

  /// Every field equal exactly; a NaN is equal to nothing.
  constexpr bool Equals(Quaternion other) const { return *this == other; }
  friend constexpr bool operator==(Quaternion, Quaternion) = default;

  /// The Hamilton product: the rotation `b` followed by `a`.
  friend Quaternion operator*(Quaternion a, Quaternion b);
};

inline constexpr Quaternion Quaternion::Identity{0, 0, 0, 1};

}  // namespace Kelvane
