/*
 * Paints the editor's layers into an image and turns touches on that image into camera moves.
 * `SetSceneSize` comes first, as it makes the image and sets the bounds that painting clips to.
 * Painting reads the layers of `TileLevelEditor::Instance` and changes pixels in memory, which
 * reach the texture through `UpdateImageData`. The map element's scale is shared by the element's
 * size and the outline, which is placed anew at each layout. Touches go the other way, from a
 * position in the laid-out area to a cell and then to the editor's camera.
 */
#include "engine/toolkit2d/tiles/TileMiniMap.h"

#include "engine/core/KelGame.h"
#include "engine/draw/KelImage.h"
#include "engine/toolkit2d/tiles/TileLayer.h"
#include "engine/toolkit2d/tiles/TileLevelEditor.h"
#include "engine/toolkit2d/tiles/TileSet.h"
#include "engine/ui/layout/AbsoluteElementWrapper.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/ui/widgets/NinePatch.h"
#include "engine/util/KelUtil.h"
#include "math/Convert.h"

namespace Kelvane {

namespace {

// Aligned to the top left so that the wrapper's offsets count from the map's corner.
std::shared_ptr<NinePatch> MakeOutline() {
  auto outline = std::make_shared<NinePatch>(KelGame::Instance->GetImage("MiniMapOutline"), false);
  outline->SetAlignment(EHorizontalAlignment::Left, EVerticalAlignment::Top);
  return outline;
}

/// `c` laid over `current` by its alpha, channel by channel, alpha included.
KelColor LayOver(KelColor c, KelColor current) {
  // An alpha of 0 keeps `current` and 255 replaces it. In between, with alpha 128, a channel of
  // 200 over 100 gives 100.4 + 49.8, cut down to 150.
  const float a = static_cast<float>(c.A) / 255;
  const auto mix = [a](std::uint8_t top, std::uint8_t below) {
    return TruncateToInt(a * static_cast<float>(top) + (1 - a) * static_cast<float>(below));
  };
  return {mix(c.R, current.R), mix(c.G, current.G), mix(c.B, current.B), mix(c.A, current.A)};
}

}  // namespace

TileMiniMap::TileMiniMap() : visibleArea(MakeOutline()) {
  AlignStretch();
  const auto inner = Add<Dock>();
  mapElement = inner->Add<ImageElement>();
  mapElement->Scale = 1;
  outlineWrapper = inner->Add<AbsoluteElementWrapper>();
  outlineWrapper->AlignStretch();
  outlineWrapper->SetChild(visibleArea);
  Add(std::make_shared<NinePatch>(KelGame::Instance->GetImage("MiniMapOutline"), false));
}

// A new size drops the old image before another is made, while the same size keeps it and only
// repaints. A width or height of 0 leaves the mini map without an image, and painting then does
// nothing.
void TileMiniMap::SetSceneSize(int width, int height) {
  if (width < 0 || height < 0)
    throw std::invalid_argument("A mini map cannot have a negative size");
  if (width != sceneWidth || height != sceneHeight) DestroyImage();
  if (!MapImage && width > 0 && height > 0) {
    // The image is allocated with power-of-two sides and then told the part in use: a map of 100 ×
    // 60 cells gets 128 × 64 pixels, of which 100 × 60 are shown.
    MapImage = std::make_shared<KelImage>(KelUtil::GetNextPowerOfTwo(width),
                                          KelUtil::GetNextPowerOfTwo(height), true);
    MapImage->Width = width;
    MapImage->Height = height;
    mapElement->SetImage(MapImage);
  }
  // Both calls below read these fields, so the new size has to be stored first.
  sceneWidth = width;
  sceneHeight = height;
  UpdateSize();
  UpdateMapImage();
}

void TileMiniMap::SetScale(float scale) {
  mapElement->Scale = scale;
  UpdateSize();
}

float TileMiniMap::GetScale() const { return mapElement->Scale; }

void TileMiniMap::UpdateSize() {
  Width = mapElement->Scale * static_cast<float>(sceneWidth);
  Height = mapElement->Scale * static_cast<float>(sceneHeight);
}

void TileMiniMap::DestroyImage() {
  if (!MapImage) return;
  MapImage->Destroy();
  MapImage.reset();
  // The element holds its own reference, so it must let go of the destroyed image too.
  mapElement->SetImage(nullptr);
}

void TileMiniMap::UpdateMapImage() {
  UpdateMapImage(Rectangle{0, 0, sceneWidth, sceneHeight});
  UpdateImageData();
}

void TileMiniMap::UpdateMapImage(Rectangle updateRect) {
  if (!MapImage) return;
  const Rectangle r = Rectangle::Intersect(updateRect, {0, 0, sceneWidth, sceneHeight});
  if (r.Width <= 0 || r.Height <= 0) return;
  // The layers are picked once, before the pixel loops. Their order is that of the edit layers, so
  // later ones are laid over earlier ones; without an editor the cells get the plain background
  // colour.
  std::vector<std::shared_ptr<TileLayer>> layers;
  if (TileLevelEditor::Instance) {
    for (const auto& layer : TileLevelEditor::Instance->GetEditLayers()) {
      const bool shown = layer->LayerType == ETileLayerType::Decoration ||
                         layer->LayerType == ETileLayerType::Collision;
      // A set whose image kept no pixels has no colours to show.
      if (shown && layer->TileSet && !layer->TileSet->TileColors.empty()) layers.push_back(layer);
    }
  }
  for (int y = r.Y; y < r.GetBottom(); ++y) {
    for (int x = r.X; x < r.GetRight(); ++x) {
      KelColor color = BackgroundColor;
      for (const auto& layer : layers) {
        const TileGrid& tiles = layer->GetTiles();
        // A layer may be smaller than the scene, and it adds nothing to cells outside its own
        // grid.
        if (!tiles.Contains(x, y)) continue;
        const std::uint8_t value = tiles.Get(x, y);
        // Cell values count from 1, with 0 for an empty cell: value 1 takes `colors[0]`. A value
        // beyond the set's colours is treated as empty rather than read out of range.
        const auto& colors = layer->TileSet->TileColors;
        const KelColor c =
            value == 0 || value > colors.size() ? KelColor::Transparent : colors[value - 1u];
        color = LayOver(c, color);
      }
      MapImage->SetPixel(x, y, color);
    }
  }
}

void TileMiniMap::UpdateImageData() {
  if (MapImage) MapImage->UpdateImageData();
}

void TileMiniMap::UpdateContentLayout() {
  // The outline is sized and moved before the base lays out the children, so that this pass uses
  // the new values. At scale 2, on-screen cells {10, 5, 40, 22} give an outline of 80 × 44 at (20,
  // 10).
  const float scale = mapElement->Scale;
  visibleArea->Width = scale * static_cast<float>(screenSize.Width);
  visibleArea->Height = scale * static_cast<float>(screenSize.Height);
  outlineWrapper->XOffset = scale * static_cast<float>(screenSize.X);
  outlineWrapper->YOffset = scale * static_cast<float>(screenSize.Y);
  Dock::UpdateContentLayout();
}

bool TileMiniMap::HandleTouch(const KelTouch& touch) {
  switch (touch.TouchState) {
    case EKelTouchState::Pressed:
    case EKelTouchState::Moved:
    case EKelTouchState::Held: {
      capturedTouchID = touch.TouchID;
      CaptureTouch(touch.TouchID);
      const Vector2 d = touch.Position - ContentLayout.Offset;
      if (ContentLayout.Width > 0 && ContentLayout.Height > 0 && TileLevelEditor::Instance) {
        // The touch becomes a fraction of the laid-out width, then a column, then a camera
        // position: 50 pixels into a 200 pixel wide map of 100 columns is column 25, or x = 400
        // with a `TileSize` of 16. The column is not clamped here, so a drag beyond the edge
        // passes on a position outside the map.
        const int column =
            TruncateToInt(d.X / ContentLayout.Width * static_cast<float>(sceneWidth));
        const int row = TruncateToInt(d.Y / ContentLayout.Height * static_cast<float>(sceneHeight));
        // A finger far outside a large map would take the product past int.
        TileLevelEditor::Instance->SetCamera(
            static_cast<float>(TileSize) * static_cast<float>(column),
            static_cast<float>(TileSize) * static_cast<float>(row));
      }
      break;
    }
    case EKelTouchState::Released: ReleaseTouch(capturedTouchID); break;
    case EKelTouchState::Invalid: break;
  }
  return true;
}

// Gestures are reported as handled but do nothing, since touches alone move the camera.
bool TileMiniMap::HandleGesture(const KelGesture& /*gesture*/) { return true; }

}  // namespace Kelvane
