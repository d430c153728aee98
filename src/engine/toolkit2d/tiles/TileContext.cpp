/*
 * Checks a tile map's dimensions, works out its size in pixels and keeps the named tile sets.
 * `GetWidth` and `GetHeight` test the pixel bound again, because the fields are public and can
 * change after `Check`. The registry belongs to no single context, and a reset hook empties it.
 */
#include "engine/toolkit2d/tiles/TileContext.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/ResetHook.h"
#include "engine/toolkit2d/tiles/TileSet.h"
#include "math/Convert.h"

namespace Kelvane {

namespace {

// The sets hold textures, which go before the graphics context does.
const ResetHook resetTileSets([] { TileContext::ClearTileSets(); });

/// `TileSize` × tiles × `Scale`, in a type that no three ints overflow. Exact within the bound.
double PixelSize(const TileContext& context, int tiles) {
  return static_cast<double>(context.TileSize) * tiles * context.Scale;
}

std::string Pixels(double size) { return fmt::format("{:.0f}", size); }

}  // namespace

void TileContext::Check() const {
  // Throws, so the first broken bound is the one reported and later tests can rely on the earlier
  // ones.
  const auto fail = [](const std::string& what) {
    throw std::invalid_argument("A tile map cannot have " + what);
  };
  if (TileSize <= 0 || TileSize > MaxTileSize) {
    fail("tiles of " + std::to_string(TileSize) + " pixels (1 to " + std::to_string(MaxTileSize) +
         ")");
  }
  if (Scale <= 0 || Scale > MaxScale)
    fail("a scale of " + std::to_string(Scale) + " (1 to " + std::to_string(MaxScale) + ")");
  const std::string tiles =
      std::to_string(NumTilesX) + " x " + std::to_string(NumTilesY) + " tiles";
  if (NumTilesX < 0 || NumTilesY < 0 || NumTilesX > MaxTilesPerSide || NumTilesY > MaxTilesPerSide)
    fail(tiles + " (at most " + std::to_string(MaxTilesPerSide) + " a side)");
  // Widened before multiplying, as 65535 x 65535 does not fit an int. A map of 5000 x 5000 passes
  // the side bound but has 25000000 cells, over the limit of 16777216.
  if (static_cast<long long>(NumTilesX) * NumTilesY > MaxLayerCells)
    fail(tiles + " (at most " + std::to_string(MaxLayerCells) + " cells a layer)");
  const double width = PixelSize(*this, NumTilesX);
  const double height = PixelSize(*this, NumTilesY);
  // 65535 tiles of 32 pixels make 8388480 at scale 4, which passes, and 33553920 at scale 16,
  // which does not.
  if (std::max(width, height) > static_cast<double>(MaxPixelSize)) {
    fail("a size of " + Pixels(width) + " x " + Pixels(height) + " pixels (at most " +
         std::to_string(MaxPixelSize) + " a side)");
  }
}

int TileContext::GetWidth() const { return PixelSide(NumTilesX, "width"); }

int TileContext::GetHeight() const { return PixelSide(NumTilesY, "height"); }

int TileContext::PixelSide(int tiles, const char* side) const {
  const double size = PixelSize(*this, tiles);
  // Compares the magnitude, as an unchecked map may hold negative numbers. Within the bound the
  // result fits an int.
  if (std::abs(size) > static_cast<double>(MaxPixelSize)) {
    throw std::out_of_range("A tile map's " + std::string(side) + " of " + Pixels(size) +
                            " pixels is beyond " + std::to_string(MaxPixelSize));
  }
  return TruncateToInt(size);
}

OrderedMap<std::string, std::shared_ptr<TileSet>>& TileContext::Registry() {
  // Built on first use, so it is ready even for a caller that runs during static initialisation.
  static OrderedMap<std::string, std::shared_ptr<TileSet>> registry;
  return registry;
}

std::shared_ptr<TileSet> TileContext::GetTileSet(std::string_view name) {
  const auto* found = Registry().Find(name);
  return found ? *found : nullptr;
}

void TileContext::AddTileSet(const std::string& name, std::shared_ptr<TileSet> tileSet) {
  if (!tileSet) throw std::invalid_argument("No tile set to register as \"" + name + '"');
  // Registered before `Initialize`, so the set can already be found by name while it runs; if it
  // throws, the entry stays.
  Registry().Set(name, tileSet);
  tileSet->Initialize();
}

// Drops only the registry's hold: a set that is still shared elsewhere lives on.
void TileContext::ClearTileSets() { Registry().Clear(); }

void TileContext::UpdateTileSets(float seconds) const {
  // A copy, so that an update may change the registry.
  std::vector<std::shared_ptr<TileSet>> sets;
  // The copied pointers also keep a set alive if an update removes it. It still gets its turn in
  // this round, while a newly added one waits for the next call.
  for (const auto& [name, set] : Registry()) sets.push_back(set);
  for (const auto& set : sets) set->Update(seconds);
}

}  // namespace Kelvane
