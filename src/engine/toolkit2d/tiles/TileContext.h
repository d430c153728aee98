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

  /// The map's size on screen.
  int GetWidth() const { return TileSize * NumTilesX * Scale; }
  int GetHeight() const { return TileSize * NumTilesY * Scale; }

  /// Null when the name is not registered.
  static std::shared_ptr<TileSet> GetTileSet(std::string_view name);
  /// Replaces an entry of the same name in its place, then initialises the set.
  static void AddTileSet(const std::string& name, std::shared_ptr<TileSet> tileSet);
  static void ClearTileSets();

  /// Updates every registered set in the registry's order, whichever context it is called on.
  void UpdateTileSets(float seconds) const;

 private:
  static OrderedMap<std::string, std::shared_ptr<TileSet>>& Registry();
};

}  // namespace Kelvane
