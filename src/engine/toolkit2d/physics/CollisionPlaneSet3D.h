#pragma once

#include <array>

#include "math/Plane.h"
#include "math/Vector3.h"

namespace Kelvane {

class PhysicsEntity;

/// A convex solid given by up to five planes whose normals point outward. A point is inside when
/// it lies behind every plane by more than `AllowedPenetration`.
class CollisionPlaneSet3D {
 public:
  static constexpr float AllowedPenetration = 0.001f;
  static constexpr int MaxPlanes = 5;

  /// For a point inside the first `numPlanes` planes, tells `body` (when given) of the position
  /// pushed out onto the nearest face, with that face's normal; the body decides what to do. True
  /// only for a point inside with no body. Throws for a plane count outside 1..5.
  bool CollideXYZ(Vector3 point, PhysicsEntity* body, int numPlanes) const;

  const std::array<Plane, MaxPlanes>& GetCollisionPlanes() const { return CollisionPlanes; }

  /// All zero at first; callers fill the entries they use.
  std::array<Plane, MaxPlanes> CollisionPlanes{};
};

}  // namespace Kelvane
