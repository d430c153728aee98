#pragma once

#include "math/Matrix.h"
#include "math/Rectangle.h"
#include "math/Vector2.h"

namespace Kelvane {

/// Pans and zooms a 2D scene by driving the host's main orthographic camera.
class Camera2D {
 public:
  /// Moves by the velocity, then updates the transform.
  void Update(float secondsElapsed);

  /// Places the host's camera. That camera does all the viewing, so `Transform` becomes identity.
  void UpdateTransform();

  Vector2 GetWorldFromScreen(Vector2 screenPosition) const;
  Vector2 GetScreenFromWorld(Vector2 worldPosition) const;
  Rectangle GetViewportRectangle() const;

  /// In game pixels, y down.
  Vector2 Position{};
  /// In pixels per second.
  Vector2 Velocity{};
  /// Kept for the owner; the camera does not read it.
  float Rotation = 0;
  Matrix Transform{};
  float ViewportWidth = 0;
  float ViewportHeight = 0;
  /// Whether `Position` is the centre of the view or its top-left corner.
  bool FocusOnCenter = true;
  float Zoom = 1;
};

}  // namespace Kelvane
