/*
 * Tests a point against a convex set of planes and, when it is inside, reports to the body a push
 * out through the face it is least deep behind. The test is repeated on the pushed point until it
 * is outside or the passes run out.
 */
#include "engine/toolkit2d/physics/CollisionPlaneSet3D.h"

#include <stdexcept>

#include "engine/core/scene/PhysicsEntity.h"

namespace Kelvane {
namespace {

constexpr int kMaxPasses = 10;

}  // namespace

bool CollisionPlaneSet3D::CollideXYZ(Vector3 point, PhysicsEntity* body, int numPlanes) const {
  if (numPlanes < 1 || numPlanes > MaxPlanes) {
    throw std::out_of_range("A plane set tests against 1 to 5 planes");
  }
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    // The plane that the point lies least deep behind, the first of equals.
    const Plane* nearest = nullptr;
    float leastPenetration = 0;
    for (int j = 0; j < numPlanes; ++j) {
      const Plane& plane = CollisionPlanes[static_cast<std::size_t>(j)];
      // For a normal of (0, 1, 0) and a `D` of -5, a point at y 3 is 2 deep.
      const float penetration = -Vector3::Dot(plane.Normal, point) - plane.D;
      // One plane that the point is not behind settles it. With unit normals, a push leaves a
      // depth of about 0, so the next pass normally ends here.
      if (penetration < AllowedPenetration) return false;
      if (!nearest || penetration < leastPenetration) {
        nearest = &plane;
        leastPenetration = penetration;
      }
    }
    if (!body) return true;

    // Out onto that face.
    const Vector3 offset = nearest->Normal * leastPenetration;
    point += offset;
    body->Collide(nullptr, body->Position + offset, nearest->Normal);
  }
  return false;
}

}  // namespace Kelvane
