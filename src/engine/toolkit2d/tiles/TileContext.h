#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/util/OrderedMap.h"

namespace Kelvane {

class TileSet;

/// The geometry of one tile map, and the process-wide registry of named tile sets. Main thread
/// only: the registry has no lock.
class TileContext {
 public:
  /// Side of a square tile, in image pixels.
  int TileSize = 0;
  /// The map's size in tiles.
  int NumTilesX = 0;
  int NumTilesY = 0;
  /// Whole-number drawing scale of the map.
  int Scale = 1;

  // The bounds of a map that `Check` enforces, so that a grid, a draw and an undo entry can hold
  // every cell and every pixel of it.
  /// A tile is cut from a tile set's texture, and 4096 is a texture side that every device loads.
  static constexpr int MaxTileSize = 4096;
  static constexpr int MaxScale = 256;
  /// The tile editor's undo entries keep a column and a row in 16 bits.
  static constexpr int MaxTilesPerSide = 65535;
  /// One layer's grid, in cells: 16 MB, 18 times the largest level the tile editor makes.
  static constexpr long long MaxLayerCells = 1 << 24;
  /// A side of the map on screen, `TileSize` × tiles × `Scale`. Cameras and draw positions are
  /// floats, whose whole numbers are exact up to 2^24; past it tiles would be drawn out of place.
  static constexpr long long MaxPixelSize = 1 << 24;

  /// Throws `std::invalid_argument`, naming the bound, for a map outside the bounds above.
  void Check() const;

  /// The map's size on screen. Throws `std::out_of_range` past `MaxPixelSize`, which only a map
  /// that was never checked can reach.
  int GetWidth() const;
  int GetHeight() const;

  /// Null when the name is not registered.
  static std::shared_ptr<TileSet> GetTileSet(std::string_view name);
  /// Replaces an entry of the same name in its place, then initialises the set.
  static void AddTileSet(const std::string& name, std::shared_ptr<TileSet> tileSet);
  static void ClearTileSets();

  /// Updates every registered set in the registry's order, whichever context it is called on.
  void UpdateTileSets(float seconds) const;

 private:
  int PixelSide(int tiles, const char* side) const;
  static OrderedMap<std::string, std::shared_ptr<TileSet>>& Registry();
};

}  // namespace Kelvane
