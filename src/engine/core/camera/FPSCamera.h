/*
 * Keeps a position and one accumulated rotation, from which the axes are derived on each call. The
 * inherited `Update` does nothing, so changes show in the next view matrix.
 */
#pragma once

#include "engine/core/camera/IKelCamera.h"
#include "engine/core/camera/Orientation.h"

namespace Kelvane {

/// A first-person camera that turns about its own axes. Angles are radians.
class FPSCamera : public IKelCamera {
 public:
  Vector3 GetPosition() const override { return Position; }
  Vector3 GetUp() const override { return Orientation::Up(rotation); }
  Vector3 GetForward() const override { return Orientation::Forward(rotation); }
  Vector3 GetRight() const { return Orientation::Right(rotation); }
  Quaternion GetRotation() const { return rotation; }

  // Turns do not commute: pitch then yaw ends in another orientation than yaw then pitch.
  void ChangePitch(float pitch) { rotation = rotation * Orientation::Pitch(pitch); }
  void ChangeYaw(float yaw) { rotation = rotation * Orientation::Yaw(yaw); }
  void ChangeRoll(float roll) { rotation = rotation * Orientation::Roll(roll); }

  Vector3 Position{};

 private:
  Quaternion rotation = Quaternion::Identity;
};

}  // namespace Kelvane
