/*
 * Builds a test that intersects a ray with the plane y = 0 and then asks whether the ground
 * reaches that point. The returned function holds copies of the ground type and the model size.
 */
#include "voxel/render/GroundCheck.h"

#include <algorithm>

#include "voxel/BlockScene.h"

namespace Quendra {
namespace {

/// Whether the ground under a model of `size` reaches a point of the plane y = 0.
bool Covers(EGroundType type, Cell size, Vector3 point) {
  if (type == EGroundType::Circle) {
    // Halves are whole numbers: a 5 x 3 x 8 model has its centre at (2, 0, 4) and radius 8.
    const Cell center{size.X / 2, 0, size.Z / 2};
    const auto radius = static_cast<float>(std::max({size.X, size.Y, size.Z}));
    return Vector3::DistanceSquared(point, center.ToVector3()) <= radius * radius;
  }
  if (type == EGroundType::Base) {
    const Vector3 corner = size.ToVector3();
    return point.X >= 0 && point.X < corner.X && point.Z >= 0 && point.Z < corner.Z;
  }
  return true;
}

}  // namespace

GroundCheck CreateGroundCheck(const BlockScene& scene) {
  const Cell size = scene.Model ? scene.Model->GetSize() : Cell{};
  return [type = scene.GroundType, size](const Ray& ray, Vector3& position) {
    position = Vector3::Zero;
    return type != EGroundType::None && ray.Intersects(Plane(Vector3::Up, 0), position) &&
           Covers(type, size, position);
  };
}

}  // namespace Quendra
