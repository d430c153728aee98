/*
 * Moves a camera away a little on each frame until a click pauses it and, independently, lays a
 * model's z slices side by side in one square colour array.
 */
#include "voxel/render/ShaderRenderer.h"

#include <algorithm>

#include "engine/input/KelInputManager.h"
#include "engine/util/Frame.h"
#include "voxel/BlockModel.h"

namespace Quendra {

void ShaderRenderer::StartRender() {
  if (Model) PackSlices(*Model);
}

void ShaderRenderer::Draw() {
  // Taken before the click is read, so a click changes the motion only from the next call on.
  const float step = paused ? 0 : Frame::SecondsElapsed * 5;
  if (KelInputManager::Instance && KelInputManager::Instance->WasClicked("RenderModel")) {
    paused = !paused;
  }
  if (Camera) Camera->DesiredDistance += step;
}

std::vector<KelColor> ShaderRenderer::PackSlices(const BlockModel& model) {
  std::vector<KelColor> texels(static_cast<std::size_t>(TextureSize) * TextureSize);
  const Cell size = model.GetSize();
  // Without these caps, a larger model would spill into neighbouring slices.
  const int xEnd = std::min(size.X, SliceSize);
  const int yEnd = std::min(size.Y, SliceSize);
  for (int z = 0; z < std::min(size.Z, SliceSize); ++z) {
    for (int x = 0; x < xEnd; ++x) {
      for (int y = 0; y < yEnd; ++y) {
        if (model.GetBlock(x, y, z) == 0) continue;
        // Cell (3, 5, 10) gets row 5 + 64 * 1 = 69 and column 3 + 64 * 2 = 131.
        const int row = y + SliceSize * (z / SlicesPerRow);
        texels[x + SliceSize * (z % SlicesPerRow) + TextureSize * row] =
            model.GetBlockColor(x, y, z);
      }
    }
  }
  return texels;
}

}  // namespace Quendra
