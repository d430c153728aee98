#pragma once

#include "math/Matrix.h"
#include "math/Quaternion.h"
#include "math/Vector3.h"

/// The axes of a view, and turns about them. Unturned, a view looks along +Z with +Y up.
namespace Kelvane::Orientation {

inline Vector3 Rotate(Vector3 axis, const Quaternion& rotation) {
  return Vector3::Transform(axis, Matrix::CreateFromQuaternion(rotation));
}

inline Vector3 Right(const Quaternion& rotation) { return Rotate({1, 0, 0}, rotation); }
inline Vector3 Up(const Quaternion& rotation) { return Rotate({0, 1, 0}, rotation); }
inline Vector3 Forward(const Quaternion& rotation) { return Rotate({0, 0, 1}, rotation); }

inline Quaternion Pitch(float angle) { return Quaternion::CreateFromAxisAngle({1, 0, 0}, angle); }
inline Quaternion Yaw(float angle) { return Quaternion::CreateFromAxisAngle({0, 1, 0}, angle); }
inline Quaternion Roll(float angle) { return Quaternion::CreateFromAxisAngle({0, 0, 1}, angle); }

}  // namespace Kelvane::Orientation
