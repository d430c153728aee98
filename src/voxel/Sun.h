#pragma once

#include "engine/util/KelColor.h"
#include "voxel/SimpleRotator.h"

namespace Quendra {

/// A scene's light. Forward is the direction in which the light travels.
class Sun : public SimpleRotator {
 public:
  Sun() : Sun(0, 0) {}

  /// A pitch below the horizon is kept until the angles next change.
  Sun(float leftRightAngle, float upDownAngle) : SimpleRotator(leftRightAngle, upDownAngle) {
    Sensitivity = 1;
    MinUpDown = 0;
  }

  /// Of both the direct light and the sky light.
  KelColor Color = KelColor::White;
  float DirectStrength = 0.4f;
  /// The strength of the sky light.
  float AmbientStrength = 0.6f;
  /// Light that is added everywhere.
  float AmbientBase = 0.2f;
  /// In cells.
  float DistanceFromTarget = 1000;
  Vector3 TargetPosition;
  /// The side, in cells, of the square light that casts soft shadows.
  float Size = 50;

  Vector3 GetCenter() const { return TargetPosition - GetForward() * DistanceFromTarget; }
};

}  // namespace Quendra
