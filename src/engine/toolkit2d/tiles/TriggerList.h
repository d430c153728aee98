#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/toolkit2d/tiles/TriggerType.h"
#include "engine/util/OrderedMap.h"

namespace Kelvane {

/// A game's trigger kinds by name and by tile. Each entry is in both maps; the map by name keeps
/// the order in which entries were added.
template <typename T>
requires std::is_base_of_v<TriggerType, T>
class TriggerList {
 public:
  using Entry = std::shared_ptr<T>;

  /// Throw `std::out_of_range` for a key that is not there.
  const Entry& operator[](std::string_view name) const { return byName.At(name); }
  const Entry& operator[](int tile) const {
    const auto found = byTile.find(tile);
    if (found == byTile.end()) {
      throw std::out_of_range("The trigger list has no tile [" + std::to_string(tile) + "]");
    }
    return found->second;
  }
  bool Contains(std::string_view name) const { return byName.Contains(name); }
  bool Contains(int tile) const { return byTile.contains(tile); }

  std::vector<Entry> GetValues() const {
    std::vector<Entry> values;
    for (const auto& [name, entry] : byName) values.push_back(entry);
    return values;
  }

  /// Names the entry and files it under both keys. A name or tile that is taken throws and changes
  /// nothing; the name is checked first.
  void AddEntry(const std::string& s, int tile, Entry entry) {
    if (!entry) throw std::invalid_argument("No trigger to add as [" + s + "]");
    if (byName.Contains(s))
      throw std::invalid_argument("The trigger list already contains [" + s + "]");
    if (byTile.contains(tile)) {
      throw std::invalid_argument("The trigger list already contains tile [" +
                                  std::to_string(tile) + "]");
    }
    entry->TriggerString = s;
    entry->TriggerTile = tile;
    byName.Set(s, entry);
    byTile.emplace(tile, std::move(entry));
  }

  void Clear() {
    byName.Clear();
    byTile.clear();
  }

  /// In the order of adding. An entry's update may change the list.
  void Update(float seconds) {
    for (const Entry& entry : GetValues()) entry->Update(seconds);
  }

  std::size_t size() const { return byName.size(); }

 private:
  OrderedMap<std::string, Entry> byName;
  std::map<int, Entry> byTile;
};

}  // namespace Kelvane
