#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kelvane {

class TileLayer;

/// A cell of a tile layer.
struct TilePosition {
  int X = 0;
  int Y = 0;

  friend bool operator==(TilePosition, TilePosition) = default;
};

/// A kind of map marker: it owns one tile of the trigger tile set, and the cells of a trigger layer
/// that hold that tile mark where it lies. Games derive their trigger kinds from it.
class TriggerType {
 public:
  virtual ~TriggerType() = default;

  /// Collects, row by row from the top, the cells of `layer` whose stored value is `tilePos`.
  virtual void CreateTileList(int tilePos, std::shared_ptr<Kelvane::TileLayer> layer);
  /// Runs `UpdateAction`, when set.
  virtual void Update(float seconds);

  const std::shared_ptr<Kelvane::TileLayer>& GetTileLayer() const { return tileLayer; }

  /// The trigger's name, and the text drawn into its tile.
  std::string TriggerString;
  /// Its tile number in the trigger tile set, 0..255.
  int TriggerTile = 0;
  std::vector<TilePosition> Tiles;
  std::function<void(float seconds)> UpdateAction;

 protected:
  /// The layer that `CreateTileList` searched.
  std::shared_ptr<Kelvane::TileLayer> tileLayer;
};

/// A trigger character paired with an action.
struct TriggerActionType {
  char16_t TriggerTile = 0;
  std::function<void()> TriggerAction;
};

}  // namespace Kelvane
