#pragma once

#include <functional>

#include "math/Ray.h"
#include "voxel/common/Quendra.h"

namespace Quendra {

class BlockScene;

/// Whether a camera ray that met no block meets the ground, and where. Several threads call it at
/// once while the document may be changing, so it must hold copies of all that it reads.
using GroundCheck = std::function<bool(const Ray& ray, Vector3& position)>;

/// The test for the ground that the scene has now: its type, fitted to the size of its model.
GroundCheck CreateGroundCheck(const BlockScene& scene);

}  // namespace Quendra
