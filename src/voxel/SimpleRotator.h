#pragma once

#include "math/Vector2.h"
#include "math/Vector3.h"
#include "voxel/common/Quendra.h"

namespace Quendra {

/// A yaw and a pitch, in radians, with the three unit vectors that go with them. A positive yaw
/// turns forward from +Z towards +X; a positive pitch tilts it down. A changed limit takes effect
/// at the next change of an angle, or at `UpdateVectors`.
class SimpleRotator {
 public:
  SimpleRotator() : SimpleRotator(0, 0) {}
  SimpleRotator(float leftRightAngle, float upDownAngle);

  /// Radians per unit of drag.
  float Sensitivity = 0.005f;
  /// Just short of straight down and up, where the yaw would lose its meaning.
  float MaxUpDown = 1.5607964f;
  float MinUpDown = -1.5607964f;
  bool LimitLeftRight = false;
  float MaxLeftRight = 0;
  float MinLeftRight = 0;

  float GetLeftRightAngle() const { return leftRightAngle; }
  float GetUpDownAngle() const { return upDownAngle; }
  void SetLeftRightAngle(float angle) { SetRotation(angle, upDownAngle); }
  void SetUpDownAngle(float angle) { SetRotation(leftRightAngle, angle); }
  void SetRotation(float leftRight, float upDown);

  Vector3 GetForward() const { return forward; }
  Vector3 GetUp() const { return up; }
  Vector3 GetRight() const { return right; }

  void StartDrag(Vector2 position);
  /// Follows a drag: the angles depend only on how far `position` is from where it started.
  void Update(Vector2 position);
  /// Turns on from the current angles.
  void Update(float dx, float dy);

  /// Brings the angles within their limits and the vectors in step with them.
  void UpdateVectors();

 private:
  float leftRightAngle;
  float upDownAngle;
  Vector3 forward;
  Vector3 up;
  Vector3 right;
  Vector2 startPosition;
  float startLeftRight = 0;
  float startUpDown = 0;
};

}  // namespace Quendra
