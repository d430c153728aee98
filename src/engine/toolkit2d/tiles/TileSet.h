#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/toolkit2d/tiles/TileAnimation.h"
#include "engine/util/KelColor.h"
#include "math/Rectangle.h"

namespace Kelvane {

class KelFont;
class KelImage;
class TileContext;
class TriggerType;

/// An image cut into square tiles. Tile n lies at column n mod `GetNumTilesX()` and row
/// n div `GetNumTilesX()`; a map cell holds it as n + 1, 0 being empty.
class TileSet {
 public:
  TileSet(std::shared_ptr<KelImage> tileSetImage, std::shared_ptr<Kelvane::TileContext> context);
  /// The game's image of that name.
  TileSet(const std::string& imageName, std::shared_ptr<Kelvane::TileContext> context);
  /// A generated image that labels each trigger's tile, in the game's font "SmallFont".
  TileSet(const std::vector<std::shared_ptr<TriggerType>>& triggerTypes,
          std::shared_ptr<Kelvane::TileContext> context);

  /// Cuts the tile rectangles anew and, when the image keeps its pixels, the tile colours. Throws
  /// without an image or a positive tile size.
  void Initialize();
  /// The mean colour of every tile. Needs the image's pixels.
  void CalculateTileColors();

  /// 0 without an image or a positive tile size.
  int GetNumTilesX() const;
  int GetNumTilesY() const;
  int GetTileCount() const { return static_cast<int>(tileRectangles.size()); }

  /// Throws `std::out_of_range` for a tile that the set does not have.
  const Rectangle& GetTileRectangle(std::uint8_t tile) const;
  /// The cell value of the tile at column x, row y of the set.
  std::uint8_t GetTile(int x, int y) const;

  /// Steps the animations and moves the strips of those that stepped.
  void Update(float seconds);

  /// Draws one tile into the game's current scene, which must be a 2D one.
  void Draw(float x, float y, std::uint8_t tile, float depth, KelColor tint, float scale) const;

  /// One tile per colour, side by side, each at alpha 32.
  static std::shared_ptr<KelImage> GenerateColorTileImage(const std::vector<KelColor>& colors,
                                                          int tileSize);
  /// 16 × 16 tiles; tile b of the first `numValues` is white at alpha b ÷ numValues.
  static std::shared_ptr<KelImage> GenerateGradientImage(int numValues, int tileSize);
  /// 16 × 16 red tiles; each trigger's tile is dark and shows its text. Text that runs past the
  /// image is cut off there.
  static std::shared_ptr<KelImage> GenerateAlphanumericTileImage(
      const std::vector<std::shared_ptr<TriggerType>>& triggerTypes, const KelFont& font,
      int tileSize);

  std::string ImageName;
  std::shared_ptr<Kelvane::TileContext> TileContext;
  std::vector<TileAnimation> TileAnimations;
  std::shared_ptr<KelImage> TileImage;
  /// One per tile; empty unless the image kept its pixels.
  std::vector<KelColor> TileColors;

 private:
  void MoveStrip(const TileAnimation& animation);

  std::vector<Rectangle> tileRectangles;
};

}  // namespace Kelvane
