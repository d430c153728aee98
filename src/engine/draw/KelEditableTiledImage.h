#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "engine/draw/KelCanvas2D.h"
#include "engine/util/KelColor.h"

namespace Kelvane {

class Kel2DGraphicsContext;
class KelImage;

/// A large canvas spread over tiles, so that an edit costs the upload of a tile and not of the
/// whole picture.
class KelEditableTiledImage : public KelCanvas2D<KelColor> {
 public:
  KelEditableTiledImage(int width, int height, int tileWidth, int tileHeight);

  int GetImageWidth() const override { return width; }
  int GetImageHeight() const override { return height; }

  /// Transparent outside the picture.
  KelColor GetPixel(int x, int y) const override;
  bool SetPixel(int x, int y, KelColor color) override;
  using KelCanvas2D::SetPixel;

  /// Uploads changed tiles, the longest waiting first. A limit of 0 or less uploads them all.
  void UpdateDirtyImages(int maxTilesToUpdate);

  void Draw(Kel2DGraphicsContext& context, float xOffset, float yOffset, float depth,
            KelColor color, float scale) const;
  void Destroy();

 private:
  struct Tile {
    Point Corner;
    std::shared_ptr<KelImage> Image;
    bool Dirty = false;
  };

  std::size_t TileIndexAt(int x, int y) const;

  int width;
  int height;
  int tileWidth;
  int tileHeight;
  std::vector<Tile> tiles;  // Column by column.
  std::deque<std::size_t> dirtyTiles;
};

}  // namespace Kelvane
