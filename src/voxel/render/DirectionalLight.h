#pragma once

#include "math/Vector3.h"
#include "voxel/common/Quendra.h"

namespace Quendra {

/// A light that falls from one direction everywhere alike.
struct DirectionalLight {
  /// The way the light travels.
  Vector3 Direction;
  float Intensity = 0;
};

}  // namespace Quendra
