#pragma once

#include <algorithm>

namespace Carvex {

/// The nearest that the editor's camera comes to its target, in cells.
inline constexpr float NearestCameraDistance = 2;
/// The farthest, in multiples of the model's largest side.
inline constexpr float FarthestCameraDistance = 2.5f;

/// `distance` within both limits, for a model whose largest side is `side` cells. A model too
/// small for the nearest limit is seen from the farthest.
inline float ClampCameraDistance(float distance, float side) {
  const float farthest = FarthestCameraDistance * side;
  return std::clamp(distance, std::min(NearestCameraDistance, farthest), farthest);
}

}  // namespace Carvex
