#pragma once

#include <memory>

#include "engine/ui/layout/UIElementWrapper.h"
#include "engine/util/KelColor.h"

namespace Kelvane {

class AbsoluteElementWrapper;
class Dock;
class ImageElement;
class NinePatch;
class TileSet;

/// The tile palette. Minimised it shows the picked tile in a small frame; tapping that opens the
/// whole tile set over the screen, where a touch picks a tile, a held touch magnifies it, and a
/// second tap on the picked tile or "Close" minimises it again.
class TileSelector : public UIElementWrapper {
 public:
  TileSelector();

  void Minimize();
  void Maximize();
  void ShowZoom();
  void HideZoom();
  bool IsMinimized() const;

  const std::shared_ptr<Kelvane::TileSet>& GetTileSet() const { return tileSet; }
  /// Shows the set, or none, and picks its first tile. Needs a positive `TileSize` for a set.
  void SetTileSet(std::shared_ptr<Kelvane::TileSet> value);

  /// The set image's zoom.
  float GetScale() const;
  void SetScale(float value);
  KelColor GetImageBackgroundColor() const;
  void SetImageBackgroundColor(KelColor value);

  int GetNumTilesX() const { return numTilesX; }
  int GetNumTilesY() const { return numTilesY; }

  /// Places the frame, the magnified tile and the minimised tile on the pick.
  void UpdateContentLayout() override;
  bool HandleTouch(const KelTouch& touch) override;
  bool HandleGesture(const KelGesture& gesture) override;
  void HandleInput(KelInputManager& inputManager) override;

  /// The picked tile's column and row in the set.
  int TileX = 0;
  int TileY = 0;
  /// In image pixels; set by the editor.
  int TileSize = 0;
  float ZoomScale = 3;

 private:
  std::shared_ptr<NinePatch> highlight;
  std::shared_ptr<AbsoluteElementWrapper> highlightWrapper;
  std::shared_ptr<ImageElement> setImage;
  std::shared_ptr<ImageElement> zoomImage;
  std::shared_ptr<AbsoluteElementWrapper> zoomWrapper;
  std::shared_ptr<Dock> maximizedDock;
  std::shared_ptr<Dock> minimizedDock;
  std::shared_ptr<ImageElement> minimizedImage;
  std::shared_ptr<Kelvane::TileSet> tileSet;
  EHorizontalAlignment savedAlignment = EHorizontalAlignment::Left;
  int numTilesX = 0;
  int numTilesY = 0;
};

/// The surface over a maximised selector's set image that picks tiles. Picks stay inside the set.
class TileSelectionArea : public UIElement {
 public:
  /// Not owned: the selector holds the area.
  explicit TileSelectionArea(TileSelector& tileSelector) : selector(tileSelector) {}

  bool HandleTouch(const KelTouch& touch) override;
  bool HandleGesture(const KelGesture& gesture) override;

 private:
  TileSelector& selector;
  int pressedTileX = 0;
  int pressedTileY = 0;
};

}  // namespace Kelvane
