/*
 * Cuts a picture into equal tiles, each an image of its own. An edit writes into the tile that
 * holds the pixel and queues that tile's index; UpdateDirtyImages later uploads from the front of
 * the queue. Until then the edit can be read back, but does not show when drawn.
 */
#include "engine/draw/KelEditableTiledImage.h"

#include <stdexcept>

#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelImage.h"

namespace Kelvane {

KelEditableTiledImage::KelEditableTiledImage(int width, int height, int tileWidth, int tileHeight)
    : width(width), height(height), tileWidth(tileWidth), tileHeight(tileHeight) {
  if (tileWidth < 1 || tileHeight < 1) throw std::invalid_argument("A tile cannot be empty");
  // Edge tiles keep their full size: a width of 100 with tiles of 64 gives columns at 0 and 64,
  // reaching to 128. TileIndexAt depends on this column by column order.
  for (int x = 0; x < width; x += tileWidth) {
    for (int y = 0; y < height; y += tileHeight) {
      tiles.push_back({{x, y}, std::make_shared<KelImage>(tileWidth, tileHeight, true)});
    }
  }
}

std::size_t KelEditableTiledImage::TileIndexAt(int x, int y) const {
  // Rounds up to count a partly used last tile: a height of 100 with tiles of 64 gives 2 per
  // column, so pixel (70, 10) is in tile 1 * 2 + 0 = 2. The position must be in bounds.
  const std::size_t tilesPerColumn = (height + tileHeight - 1) / tileHeight;
  return x / tileWidth * tilesPerColumn + y / tileHeight;
}

KelColor KelEditableTiledImage::GetPixel(int x, int y) const {
  if (!IsInBounds(x, y)) return KelColor::Transparent;
  return tiles[TileIndexAt(x, y)].Image->GetPixel(x % tileWidth, y % tileHeight);
}

bool KelEditableTiledImage::SetPixel(int x, int y, KelColor color) {
  if (!IsInBounds(x, y)) return false;
  const std::size_t index = TileIndexAt(x, y);
  Tile& tile = tiles[index];
  tile.Image->SetPixel(x % tileWidth, y % tileHeight, color);
  // The flag keeps many edits to one tile down to a single queue entry.
  if (!tile.Dirty) dirtyTiles.push_back(index);
  tile.Dirty = true;
  return true;
}

void KelEditableTiledImage::UpdateDirtyImages(int maxTilesToUpdate) {
  for (int done = 0; !dirtyTiles.empty(); ++done) {
    if (maxTilesToUpdate > 0 && done == maxTilesToUpdate) return;
    Tile& tile = tiles[dirtyTiles.front()];
    tile.Image->UpdateImageData();
    tile.Dirty = false;
    dirtyTiles.pop_front();
  }
}

void KelEditableTiledImage::Draw(Kel2DGraphicsContext& context, float xOffset, float yOffset,
                                 float depth, KelColor color, float scale) const {
  for (const Tile& tile : tiles) {
    context.DrawImage(tile.Image, tile.Corner.X * scale + xOffset, tile.Corner.Y * scale + yOffset,
                      depth, color, scale);
  }
}

void KelEditableTiledImage::Destroy() {
  for (const Tile& tile : tiles) tile.Image->Destroy();
  dirtyTiles.clear();
}

}  // namespace Kelvane
