#pragma once

#include "engine/core/scene/Kel2DCollidableObject.h"
#include "engine/util/KelColor.h"
#include "math/Rectangle.h"

namespace Kelvane {

/// A filled rectangle, drawn through its 2D scene. Its position and size as a collidable object
/// play no part in the drawing.
class KelRectangle : public Kel2DCollidableObject {
 public:
  KelRectangle() = default;
  KelRectangle(const Rectangle& destRect, KelColor color) : DestRectangle(destRect), Color(color) {}

  /// Needs a 2D scene.
  void Draw() override;

  /// In scene coordinates, or screen coordinates with `DrawAbsolute`.
  Rectangle DestRectangle{};
  float Depth = 0.5f;
  KelColor Color{};
  bool Visible = true;
  bool DrawAbsolute = false;

 private:
  Rectangle screenRectangle{};
};

}  // namespace Kelvane
