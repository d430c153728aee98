/*
 * Tries the planes of a box's six faces against a ray and keeps the closest point that lies near
 * enough to the box.
 */
#include "voxel/BoundingBoxExtensions.h"

#include <array>
#include <optional>

namespace Quendra::BoundingBoxExtensions {

bool Intersects(const BoundingBox& bounds, const Ray& ray, Vector3& intersection, Plane& plane) {
  const std::array faces{Plane(bounds.Min, {0, 0, -1}), Plane(bounds.Min, {-1, 0, 0}),
                         Plane(bounds.Min, {0, -1, 0}), Plane(bounds.Max, {0, 0, 1}),
                         Plane(bounds.Max, {1, 0, 0}),  Plane(bounds.Max, {0, 1, 0})};
  const BoundingBox reach(bounds.Min - Vector3(0.5f), bounds.Max + Vector3(0.5f));

  intersection = {};
  plane = {};
  std::optional<float> nearest;
  for (const Plane& face : faces) {
    Vector3 point;
    // A plane has no edges, so its point must also lie within `reach`: a side from 0 to 4 accepts
    // -0.5 to 4.5.
    if (!ray.Intersects(face, point) || reach.Contains(point) == ContainmentType::Disjoint)
      continue;
    const float distance = Vector3::Distance(ray.Position, point);
    // On a tie, the face listed first stays.
    if (!nearest || distance < *nearest) {
      nearest = distance;
      intersection = point;
      plane = face;
    }
  }
  return nearest.has_value();
}

}  // namespace Quendra::BoundingBoxExtensions
