/*
 * Eases an orbiting eye toward its desired distance and direction, then lays the shake over the
 * target alone.
 */
#include "engine/core/camera/BlockEntityCamera.h"

#include <algorithm>

#include "engine/core/scene/PhysicsEntity.h"
#include "engine/util/Frame.h"
#include "engine/util/KelRandom.h"
#include "engine/util/KelUtil.h"

namespace Kelvane {

void BlockEntityCamera::Update(float secondsElapsed) {
  distance = KelUtil::Lerp(distance, DesiredDistance, DistanceLerp);
  forward = Vector3::Lerp(forward, DesiredForward, ForwardLerp);
  // Once the body is gone, the target stays at its last position.
  if (const auto body = TargetEntity.lock()) targetPosition = body->Position + TargetOffset;
  position = targetPosition - forward * distance;
  UpdateShake(secondsElapsed);
}

void BlockEntityCamera::UpdateShake(float secondsElapsed) {
  // Time left implies a duration above 0, so the division is defined. With amount 2, duration 4
  // and 1 second left, the limit is 0.5.
  if (shakeSecondsLeft > 0) {
    shakeOffset = Frame::Random.RandomVector3(0, shakeAmount * shakeSecondsLeft / shakeDuration);
    shakeSecondsLeft -= secondsElapsed;
  } else {
    shakeOffset = {};
  }
}

Matrix BlockEntityCamera::GetViewMatrix() const {
  return Matrix::LookAtLH(position, GetTargetPosition(), up);
}

void BlockEntityCamera::Shake(float amount, float seconds) {
  shakeAmount = std::max(shakeAmount, amount);
  // Resetting the duration to the time left restarts the fade at full strength.
  shakeDuration = shakeSecondsLeft = std::max(shakeSecondsLeft, seconds);
}

}  // namespace Kelvane
