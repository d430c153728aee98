#pragma once

#include <memory>

#include "engine/core/camera/IKelCamera.h"

namespace Kelvane {

class PhysicsEntity;

/// An orbit camera: the eye sits at target - forward * distance. Set the distance and the forward
/// vector before the first update, or both ease toward zero.
class BlockEntityCamera : public IKelCamera {
 public:
  /// Takes one easing step, whatever the time, and places the eye. The time only runs the shake.
  void Update(float secondsElapsed) override;

  Matrix GetViewMatrix() const override;

  /// The eye as of the last update. A shake never moves it.
  Vector3 GetPosition() const override { return position; }

  Vector3 GetUp() const override { return up; }
  void SetUp(Vector3 value) { up = value; }

  /// Not normalised: it is shorter than 1 while it eases between two unit vectors.
  Vector3 GetForward() const override { return forward; }
  /// Jumps; set `DesiredForward` to ease.
  void SetForward(Vector3 value) { forward = DesiredForward = value; }

  float GetDistance() const { return distance; }
  /// Jumps; set `DesiredDistance` to ease.
  void SetDistance(float value) { distance = DesiredDistance = value; }

  /// The point looked at, shake included.
  Vector3 GetTargetPosition() const { return targetPosition + shakeOffset; }
  void SetTargetPosition(Vector3 value) { targetPosition = value; }

  /// Jitters the point looked at by up to `amount`, dying away over `seconds`. The camera keeps the
  /// largest amount it was ever given, and never shortens a running shake.
  void Shake(float amount, float seconds);

  Vector3 DesiredForward{};
  float DesiredDistance = 0;
  /// The fractions of the remaining gaps that one update closes.
  float ForwardLerp = 0.2f;
  float DistanceLerp = 0.2f;
  /// While this body lives, each update puts the target at its position plus `TargetOffset`.
  std::weak_ptr<PhysicsEntity> TargetEntity;
  Vector3 TargetOffset{};

 private:
  void UpdateShake(float secondsElapsed);

  Vector3 targetPosition{};
  Vector3 position{};
  Vector3 up{0, 0, 1};
  Vector3 forward{1, 0, -1};
  float distance = 5;
  float shakeAmount = 0;
  float shakeDuration = 0;
  float shakeSecondsLeft = 0;
  Vector3 shakeOffset{};
};

}  // namespace Kelvane
