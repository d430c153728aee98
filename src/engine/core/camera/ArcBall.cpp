/*
 * Turns drags into a rotation. `StartDrag` stores the point and the rotation at that moment, and
 * the updates that take a point rebuild `Rotation` from that pair, so they need it first. The
 * update with two angles multiplies onto the current rotation instead.
 */
#include "engine/core/camera/ArcBall.h"

#include <cmath>

namespace Kelvane {

void ArcBall::StartDrag(Vector2 point) {
  startPoint = point;
  startRotation = Rotation;
}

void ArcBall::Update(Vector2 currentPoint) {
  const Vector2 turn = (currentPoint - startPoint) * Sensitivity;
  Rotation = startRotation * Orientation::Yaw(turn.X) * Orientation::Pitch(turn.Y);
}

void ArcBall::Update(float dx, float dy) {
  Rotation = Rotation * (Orientation::Yaw(dx) * Orientation::Pitch(dy));
}

void ArcBall::UpdateOld(Vector2 currentPoint) {
  const Vector3 from = MapToSphere(startPoint);
  const Vector3 to = MapToSphere(currentPoint);
  const Vector3 axis = Vector3::Cross(from, to);
  Rotation = startRotation * Quaternion(axis.X, axis.Y, axis.Z, -Vector3::Dot(from, to));
}

Vector3 ArcBall::MapToSphere(Vector2 point) const {
  // In a 200 by 100 area, (150, 25) becomes (0.5, 0.5); the squared radius is 0.5, so Z is -0.707.
  const Vector3 flat(2 * point.X / size.X - 1, 1 - 2 * point.Y / size.Y, 0);
  const float radiusSquared = flat.LengthSquared();
  if (radiusSquared > 1) return Vector3::Normalize(flat);
  return {flat.X, flat.Y, -std::sqrt(1 - radiusSquared)};
}

}  // namespace Kelvane
