#pragma once

#include <memory>

#include "engine/ui/layout/Dock.h"
#include "math/Rectangle.h"

namespace Kelvane {

class AbsoluteElementWrapper;
class ImageElement;
class KelImage;
class NinePatch;

/// The whole level at one pixel per cell, with the on-screen part outlined. A touch moves the
/// editor's camera so that the touched cell is the view's top-left. Colours come from the tile
/// sets' mean colours of the editor's decoration and collision layers.
class TileMiniMap : public Dock {
 public:
  TileMiniMap();

  /// Makes the image when there is none or the size changed, then colours all of it.
  void SetSceneSize(int sceneWidth, int sceneHeight);
  void SetScreenSize(int screenWidth, int screenHeight) {
    screenSize = {0, 0, screenWidth, screenHeight};
  }
  void SetOffset(int xOffset, int yOffset) {
    screenSize.X = xOffset;
    screenSize.Y = yOffset;
  }
  /// The on-screen cells.
  Rectangle GetScreenRectangle() const { return screenSize; }
  /// The zoom of the map image.
  void SetScale(float scale);
  float GetScale() const;
  /// Fixes the mini map's size to the scaled map.
  void UpdateSize();
  void DestroyImage();

  /// Colours every cell, then uploads.
  void UpdateMapImage();
  /// Colours the cells of a rectangle, clipped to the map; the texture waits for `UpdateImageData`.
  void UpdateMapImage(Rectangle updateRect);
  void UpdateMapImage(int tx, int ty) { UpdateMapImage(Rectangle{tx, ty, 1, 1}); }
  void UpdateImageData();

  int GetSceneWidth() const { return sceneWidth; }
  int GetSceneHeight() const { return sceneHeight; }

  void UpdateContentLayout() override;
  bool HandleTouch(const KelTouch& touch) override;
  bool HandleGesture(const KelGesture& gesture) override;

  /// Screen pixels per map cell.
  int TileSize = 0;
  /// Set only by the mini map.
  std::shared_ptr<KelImage> MapImage;

 private:
  std::shared_ptr<NinePatch> visibleArea;
  std::shared_ptr<AbsoluteElementWrapper> outlineWrapper;
  std::shared_ptr<ImageElement> mapElement;
  int sceneWidth = 0;
  int sceneHeight = 0;
  /// The first visible cell and the screen's size in cells.
  Rectangle screenSize;
  int capturedTouchID = 0;
};

}  // namespace Kelvane
