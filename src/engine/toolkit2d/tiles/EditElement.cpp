/*
 * Turns screen touches and gestures into tile coordinates and passes both forms to the tile level
 * editor, whose answer becomes the handler's result. Both handlers ask `CanConvert` first, because
 * `ToTiles` reads the layer, its context and the scene without checks.
 */
#include "engine/toolkit2d/tiles/EditElement.h"

#include "engine/core/KelGame2D.h"
#include "engine/core/scene/KelScene2D.h"
#include "engine/toolkit2d/tiles/TileContext.h"
#include "engine/toolkit2d/tiles/TileLayer.h"
#include "engine/toolkit2d/tiles/TileLevelEditor.h"

namespace Kelvane {

bool EditElement::CanConvert() const {
  // Each pointer is tested before it is read through, and a tile size of 0 is refused because
  // `ToTiles` divides by it.
  return EditLayer && EditLayer->TileContext && EditLayer->TileContext->TileSize > 0 &&
         KelGame2D::Instance && KelGame2D::Instance->GetScene() && TileLevelEditor::Instance;
}

Vector2 EditElement::ToTiles(Vector2 screenPoint) const {
  const auto& context = *EditLayer->TileContext;
  const auto scene = KelGame2D::Instance->GetScene();
  const auto cell = static_cast<float>(context.TileSize * context.Scale);
  // The fraction is kept: with tiles of 16 at scale 2 and the camera at 64, a point at 40 gives
  // 104 / 32 = 3.25, a quarter into tile 3.
  return {(screenPoint.X + scene->CameraX) / cell, (screenPoint.Y + scene->CameraY) / cell};
}

bool EditElement::HandleTouch(const KelTouch& touch) {
  if (!CanConvert()) return false;
  // Changed on a copy, as the editor also gets the touch as received.
  KelTouch scaled = touch;
  scaled.Position = ToTiles(touch.Position);
  if (touch.TouchState == EKelTouchState::Released) {
    ReleaseTouch(capturedTouchID);
  } else if (touch.TouchState == EKelTouchState::Pressed) {
    capturedTouchID = touch.TouchID;
    CaptureTouch(touch.TouchID);
  }
  return TileLevelEditor::Instance->HandleTouch(scaled, touch);
}

bool EditElement::HandleGesture(const KelGesture& gesture) {
  if (!CanConvert()) return false;
  KelGesture scaled = gesture;
  scaled.Position = ToTiles(gesture.Position);
  return TileLevelEditor::Instance->HandleGesture(scaled, gesture);
}

}  // namespace Kelvane
