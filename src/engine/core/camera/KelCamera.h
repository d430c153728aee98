#pragma once

#include <numbers>

#include "math/Matrix.h"

namespace Kelvane {

/// The lens of a 3D camera: its viewport, field of view and clipping planes.
class KelCamera {
 public:
  /// The viewport starts at the size of the screen.
  KelCamera();
  virtual ~KelCamera() = default;

  /// Left-handed, with depth in 0..1.
  virtual Matrix GetProjectionMatrix() const;

  /// The distance at which a span of `width` world units fills the vertical field of view.
  float GetDistanceForWidth(float width) const;

  /// Vertical, in radians.
  float FieldOfView = std::numbers::pi_v<float> / 4;
  float NearPlane = 1;
  float FarPlane = 10000;
  int ViewportWidth;
  int ViewportHeight;
  bool IsOrthographic = false;
  /// Pixels per world unit of the orthographic projection.
  float OrthographicScale = 1;
};

}  // namespace Kelvane
