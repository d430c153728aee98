#pragma once

#include <string>

#include "math/Vector3.h"

namespace Kelvane {

/// The points p with Dot(Normal, p) + D = 0. `Normal` need not be of unit length.
struct Plane {
  float D = 0;
  Vector3 Normal;

  constexpr Plane() = default;
  constexpr Plane(Vector3 normal, float d) : D(d), Normal(normal) {}
  constexpr Plane(Vector3 point, Vector3 normal)
      : D(-Vector3::Dot(point, normal)), Normal(normal) {}

  std::string ToString() const;

  /// Every field equal exactly; a NaN is equal to nothing.
  constexpr bool Equals(const Plane& other) const { return *this == other; }
  friend constexpr bool operator==(const Plane&, const Plane&) = default;
};

}  // namespace Kelvane
