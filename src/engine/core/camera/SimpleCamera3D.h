#pragma once

#include "engine/core/camera/IKelCamera.h"

namespace Kelvane {

/// A camera that stays exactly where its owner puts it.
class SimpleCamera3D : public IKelCamera {
 public:
  Vector3 GetPosition() const override { return Position; }
  Vector3 GetUp() const override { return Up; }
  Vector3 GetForward() const override { return Forward; }

  Vector3 Position{};
  Vector3 Up{};
  Vector3 Forward{};
  /// Kept for the owner; the camera does not read it.
  Vector3 DesiredForward{};
};

}  // namespace Kelvane
