#pragma once

#include <string>

#include "math/Vector3.h"

namespace Kelvane {

enum class ContainmentType { Disjoint, Contains, Intersects };

/// The closed box Min <= p <= Max. The corners are kept as given.
struct BoundingBox {
  Vector3 Min;
  Vector3 Max;

  constexpr BoundingBox() = default;
  constexpr BoundingBox(Vector3 min, Vector3 max) : Min(min), Max(max) {}

  /// `Contains` strictly inside, `Intersects` on the surface, otherwise (also for NaN) `Disjoint`.
  constexpr ContainmentType Contains(Vector3 p) const {
    if (Min.X < p.X && p.X < Max.X && Min.Y < p.Y && p.Y < Max.Y && Min.Z < p.Z && p.Z < Max.Z) {
      return ContainmentType::Contains;
    }
    if (Min.X <= p.X && p.X <= Max.X && Min.Y <= p.Y && p.Y <= Max.Y && Min.Z <= p.Z &&
        p.Z <= Max.Z) {
      return ContainmentType::Intersects;
    }
    return ContainmentType::Disjoint;
  }

  std::string ToString() const;

  /// Every field equal exactly; a NaN is equal to nothing.
  constexpr bool Equals(const BoundingBox& other) const { return *this == other; }
  friend constexpr bool operator==(const BoundingBox&, const BoundingBox&) = default;
};

}  // namespace Kelvane
