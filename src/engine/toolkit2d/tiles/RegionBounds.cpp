/*
 * Shows a region as a nine-patch whose own size is the region's, placed by the padding of a
 * stretched wrapper. The game must exist before construction, as the image comes from it.
 */
#include "engine/toolkit2d/tiles/RegionBounds.h"

#include "engine/core/KelGame.h"
#include "engine/ui/widgets/NinePatch.h"

namespace Kelvane {

RegionBounds::RegionBounds()
    : outline(std::make_shared<NinePatch>(KelGame::Instance->GetImage("MiniMapOutline"), false)),
      wrapper(Add<UIElementWrapper>(outline)) {
  wrapper->AlignStretch();
}

void RegionBounds::SetRegionRectangle(Rectangle region, int tileSize) {
  outline->Width = static_cast<float>(tileSize * region.Width);
  outline->Height = static_cast<float>(tileSize * region.Height);
  wrapper->HorizontalPadding = static_cast<float>(tileSize * region.X);
  wrapper->VerticalPadding = static_cast<float>(tileSize * region.Y);
  // Lays the dock out with the new numbers: region (2, 3, 4, 5) with tiles of 16 gives a 64 x 80
  // outline padded by 32 and 48.
  UpdateContentLayout();
}

}  // namespace Kelvane
