#pragma once

#include <optional>
#include <string>

#include "math/Plane.h"
#include "math/Vector3.h"

namespace Kelvane {

/// The points Position + t * Direction for t >= 0. `Direction` need not be of unit length.
struct Ray {
  Vector3 Direction;
  Vector3 Position;

  constexpr Ray() = default;
  constexpr Ray(Vector3 position, Vector3 direction) : Direction(direction), Position(position) {}

  /// The t at which the ray meets `plane`; none if the plane is parallel or behind, or the ray NaN.
  std::optional<float> Intersects(const Plane& plane) const;

  /// Sets `position` to the point of the hit, or to zero on a miss.
  bool Intersects(const Plane& plane, Vector3& position) const;

  std::string ToString() const;

  /// Every field equal exactly; a NaN is equal to nothing.
  constexpr bool Equals(const Ray& other) const { return *this == other; }
  friend constexpr bool operator==(const Ray&, const Ray&) = default;
};

}  // namespace Kelvane
