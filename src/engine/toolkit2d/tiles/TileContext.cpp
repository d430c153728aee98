#include "engine/toolkit2d/tiles/TileContext.h"

#include <stdexcept>

#include "engine/core/ResetHook.h"
#include "engine/toolkit2d/tiles/TileSet.h"

namespace Kelvane {

namespace {

// The sets hold textures, which go before the graphics context does.
const ResetHook resetTileSets([] { TileContext::ClearTileSets(); });

}  // namespace

OrderedMap<std::string, std::shared_ptr<TileSet>>& TileContext::Registry() {
  static OrderedMap<std::string, std::shared_ptr<TileSet>> registry;
  return registry;
}

std::shared_ptr<TileSet> TileContext::GetTileSet(std::string_view name) {
  const auto* found = Registry().Find(name);
  return found ? *found : nullptr;
}

void TileContext::AddTileSet(const std::string& name, std::shared_ptr<TileSet> tileSet) {
  if (!tileSet) throw std::invalid_argument("No tile set to register as \"" + name + '"');
  Registry().Set(name, tileSet);
  tileSet->Initialize();
}

void TileContext::ClearTileSets() { Registry().Clear(); }

void TileContext::UpdateTileSets(float seconds) const {
  // A copy, so that an update may change the registry.
  std::vector<std::shared_ptr<TileSet>> sets;
  for (const auto& [name, set] : Registry()) sets.push_back(set);
  for (const auto& set : sets) set->Update(seconds);
}

}  // namespace Kelvane
