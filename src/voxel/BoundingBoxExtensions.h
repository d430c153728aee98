#pragma once

#include "math/BoundingBox.h"
#include "math/Plane.h"
#include "math/Ray.h"
#include "voxel/common/Quendra.h"

namespace Quendra::BoundingBoxExtensions {

/// Finds the nearest face of the box that the ray meets, and gives the point and the face's plane;
/// both are zero on a miss. Each face reaches half a cell past its edges, for a finger's sake.
bool Intersects(const BoundingBox& bounds, const Ray& ray, Vector3& intersection, Plane& plane);

}  // namespace Quendra::BoundingBoxExtensions
