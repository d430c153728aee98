#pragma once

#include <memory>

#include "engine/ui/layout/Dock.h"
#include "math/Rectangle.h"

namespace Kelvane {

class NinePatch;
class UIElementWrapper;

/// Outlines a rectangle of tiles on a map view, in the game's image "MiniMapOutline".
class RegionBounds : public Dock {
 public:
  RegionBounds();

  /// The outline's corner lies at tileSize × (x, y) inside the dock, its size is tileSize × the
  /// region's size.
  void SetRegionRectangle(Rectangle region, int tileSize);

 private:
  std::shared_ptr<NinePatch> outline;
  std::shared_ptr<UIElementWrapper> wrapper;
};

}  // namespace Kelvane
