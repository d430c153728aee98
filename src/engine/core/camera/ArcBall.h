#pragma once

#include "engine/core/camera/Orientation.h"
#include "math/Vector2.h"

namespace Kelvane {

/// Turns drags over an area of the screen into a rotation, like a trackball.
class ArcBall {
 public:
  /// The size of the area, in pixels.
  ArcBall(float width, float height) : size(width, height) {}

  void StartDrag(Vector2 point);

  /// Turns about Y and X in proportion to the way dragged since `StartDrag`.
  void Update(Vector2 currentPoint);

  /// Adds a turn of `dx` radians about Y and `dy` radians about X.
  void Update(float dx, float dy);

  /// Turns by twice the arc from the start of the drag to `currentPoint` on the ball.
  void UpdateOld(Vector2 currentPoint);

  /// The unit vector to the point of the ball under `point`. The ball fills the area and bulges
  /// toward the viewer (-Z); a point beside it maps to its rim.
  Vector3 MapToSphere(Vector2 point) const;

  Vector3 GetForward() const { return Orientation::Forward(Rotation); }
  Vector3 GetUp() const { return Orientation::Up(Rotation); }
  Vector3 GetRight() const { return Orientation::Right(Rotation); }

  /// Radians per pixel.
  float Sensitivity = 0.01f;
  Quaternion Rotation = Quaternion::Identity;

 private:
  Vector2 size;
  Quaternion startRotation{};
  Vector2 startPoint{};
};

}  // namespace Kelvane
