#pragma once

#include "engine/core/camera/IKelCamera.h"

namespace Kelvane {

/// A camera that eases toward desired vectors. The setters jump.
class LerpCamera3D : public IKelCamera {
 public:
  /// Takes one step toward the desired vectors, which then become the vectors reached: an owner
  /// that wants the camera to keep following sets them before every update.
  void Update(float secondsElapsed) override;

  Vector3 GetPosition() const override { return position; }
  void SetPosition(Vector3 value) { position = DesiredPosition = value; }
  Vector3 GetUp() const override { return up; }
  void SetUp(Vector3 value) { up = DesiredUp = value; }
  Vector3 GetForward() const override { return forward; }
  void SetForward(Vector3 value) { forward = DesiredForward = value; }

  Vector3 DesiredPosition{};
  Vector3 DesiredUp{};
  Vector3 DesiredForward{};
  /// The fraction of the way that one update goes.
  float Lerp = 0.5f;
  /// Makes the next update go all the way.
  bool MoveInstantly = true;
  /// As of the last update.
  Vector3 Right{};

 private:
  Vector3 position{};
  Vector3 up{};
  Vector3 forward{};
};

}  // namespace Kelvane
