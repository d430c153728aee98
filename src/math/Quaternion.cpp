/*
 * Builds rotations from an axis or from three angles, normalises them and chains them by
 * multiplication.
 */
#include "math/Quaternion.h"

#include <cmath>

namespace Kelvane {

using MathHelper::Cos;
using MathHelper::Sin;

Quaternion Quaternion::CreateFromAxisAngle(Vector3 axis, float angle) {
  // With an axis of unit length the result is of unit length too.
  return {axis * Sin(angle / 2), Cos(angle / 2)};
}

Quaternion Quaternion::CreateFromYawPitchRoll(float yaw, float pitch, float roll) {
  const float sy = Sin(yaw / 2), cy = Cos(yaw / 2);
  const float sp = Sin(pitch / 2), cp = Cos(pitch / 2);
  const float sr = Sin(roll / 2), cr = Cos(roll / 2);
  // The product yaw * pitch * roll multiplied out; its right-hand factor, the roll, acts first.
  return {cy * sp * cr + sy * cp * sr, sy * cp * cr - cy * sp * sr, cy * cp * sr - sy * sp * cr,
          cy * cp * cr + sy * sp * sr};
}

void Quaternion::Normalize() {
  // A zero quaternion gives NaN.
  const float scale = 1 / std::sqrt(X * X + Y * Y + Z * Z + W * W);
  *this = {X * scale, Y * scale, Z * scale, W * scale};
}

Quaternion operator*(Quaternion a, Quaternion b) {
  const Vector3 u(a.X, a.Y, a.Z);
  const Vector3 v(b.X, b.Y, b.Z);
  return {u * b.W + a.W * v + Vector3::Cross(u, v), a.W * b.W - Vector3::Dot(u, v)};
}

}  // namespace Kelvane
