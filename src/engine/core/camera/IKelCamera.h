#pragma once

#include "engine/core/camera/KelCamera.h"
#include "math/Vector3.h"

namespace Kelvane {

/// Any 3D camera: a lens with a place and a direction in the world.
class IKelCamera : public KelCamera {
 public:
  virtual Vector3 GetPosition() const = 0;
  virtual Vector3 GetUp() const = 0;
  virtual Vector3 GetForward() const = 0;

  /// Looks from the position along the forward vector.
  virtual Matrix GetViewMatrix() const {
    return Matrix::LookAtLH(GetPosition(), GetPosition() + GetForward(), GetUp());
  }

  virtual void Update(float /*secondsElapsed*/) {}
};

}  // namespace Kelvane
