/*
 * Draws a filled rectangle through its 2D scene, adding the camera's position first when the
 * rectangle is fixed on the screen.
 */
#include "engine/toolkit2d/scene/KelRectangle.h"

#include <stdexcept>

#include "engine/core/scene/KelScene2D.h"
#include "math/Convert.h"

namespace Kelvane {

void KelRectangle::Draw() {
  if (!Visible) return;
  KelScene2D* scene = GetScene2D();
  if (!scene) throw std::logic_error("A rectangle needs a 2D scene to draw in");
  if (!DrawAbsolute) {
    scene->DrawRectangle(DestRectangle, Depth, Color);
    return;
  }
  screenRectangle = DestRectangle;
  // The camera's fraction is dropped: at 10.7 it moves an X of 5 to 15.
  screenRectangle.X += TruncateToInt(scene->CameraX);
  screenRectangle.Y += TruncateToInt(scene->CameraY);
  scene->DrawRectangle(screenRectangle, Depth, Color);
}

}  // namespace Kelvane
