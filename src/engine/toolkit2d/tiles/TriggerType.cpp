/*
 * Finds the cells of a tile layer that hold a given value, keeping the layer for later use, and
 * runs a trigger's optional per-frame action.
 */
#include "engine/toolkit2d/tiles/TriggerType.h"

#include <stdexcept>

#include "engine/toolkit2d/tiles/TileLayer.h"

namespace Kelvane {

void TriggerType::CreateTileList(int tilePos, std::shared_ptr<Kelvane::TileLayer> layer) {
  if (!layer) throw std::invalid_argument("A trigger searches no layer");
  tileLayer = std::move(layer);
  Tiles.clear();
  const TileGrid& grid = tileLayer->GetTiles();
  for (int y = 0; y < grid.GetHeight(); ++y) {
    for (int x = 0; x < grid.GetWidth(); ++x) {
      if (grid.Get(x, y) == tilePos) Tiles.push_back({x, y});
    }
  }
}

void TriggerType::Update(float seconds) {
  // Calls a copy, so the action may replace or clear `UpdateAction` while it runs.
  if (const auto action = UpdateAction) action(seconds);
}

}  // namespace Kelvane
