#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/toolkit2d/tiles/TileGrid.h"

namespace Kelvane {

/// Sets cells X1 to X2 of row Y of edit layer `Layer` to `Tile`.
struct TileUndoEntry {
  std::uint8_t Layer = 0;
  std::uint16_t X1 = 0;
  std::uint16_t X2 = 0;
  std::uint16_t Y = 0;
  std::uint8_t Tile = 0;

  friend bool operator==(const TileUndoEntry&, const TileUndoEntry&) = default;
};

/// The copy buffer: one block per edit layer in the layers' order at copy time; a layer that took
/// no part has no block.
struct CopyData {
  int Width = 0;
  int Height = 0;
  std::vector<std::optional<TileGrid>> Layers;
};

}  // namespace Kelvane
