/*
 * Edits a model's palette, its material bytes and the cell bytes that point into them, so that a
 * colour can move or go without repainting the model. A cell holds 0 for empty or a palette index
 * plus one, and each renumbering is built as a 256-entry table that starts as the identity and is
 * then run over the grid once. New arrays are assembled as local vectors and handed over by Rebind
 * at the end. Sorting is the exception to the pairing of cells and palette: it returns the
 * renumbering, and the cells show wrong colours until UpdateColors has applied it.
 */
#include "editor/palette/PaletteEdits.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <tuple>

namespace Carvex {
namespace {

// Starting from the identity leaves the empty value 0 alone, along with cell values past the end
// of the palette, unless a caller overwrites their slots.
CellValueMap IdentityMap() {
  CellValueMap map;
  std::iota(map.begin(), map.end(), std::uint8_t{0});
  return map;
}

int ColorCount(const BlockModel& model) { return static_cast<int>(model.Palette.size()); }

void RequireIndex(const BlockModel& model, int index, const char* what) {
  if (index < 0 || index >= ColorCount(model)) {
    throw std::out_of_range(std::string(what) + ": no palette entry " + std::to_string(index) +
                            " among " + std::to_string(ColorCount(model)));
  }
}

/// The material bytes, one for each colour.
std::vector<std::uint8_t> MaterialsOf(const BlockModel& model) {
  // The resize makes a material array of another length match the palette, so the callers can
  // index, erase and rotate both arrays with the same positions.
  return model.PaletteMaterials.Resized(model.Palette.size()).ToVector();
}

/// Gives the model new arrays, so that no other holder of the old ones sees the change.
void Rebind(BlockModel& model, std::vector<KelColor> colors, std::vector<std::uint8_t> materials) {
  model.Palette = std::move(colors);
  model.PaletteMaterials = std::move(materials);
}

/// Drops the entries marked in `remove`, and moves the cells of each remaining one to its new
/// place.
void RemoveEntries(BlockModel& model, const std::vector<bool>& remove) {
  // The old materials are read before Rebind replaces the arrays, because the loop still looks up
  // entries by their former index.
  const std::vector<std::uint8_t> oldMaterials = MaterialsOf(model);
  std::vector<KelColor> colors;
  std::vector<std::uint8_t> materials;
  CellValueMap map = IdentityMap();
  std::size_t removedBelow = 0;
  for (std::size_t index = 0; index < remove.size(); ++index) {
    // Only entries 0 to 254 have a cell value, index + 1. With entries A B C D and B removed, the
    // map sends 1 to 1, 3 to 2 and 4 to 3. B's own value 2 would land on C, so callers mark only
    // entries that no cell uses.
    if (index + 1 < map.size())
      map[index + 1] = static_cast<std::uint8_t>(index + 1 - removedBelow);
    if (remove[index]) {
      ++removedBelow;
    } else {
      colors.push_back(model.Palette[index]);
      materials.push_back(oldMaterials[index]);
    }
  }
  RemapCells(model.Blocks, map);
  Rebind(model, std::move(colors), std::move(materials));
}

}  // namespace

// Each cell is looked up exactly once, so a table that swaps 1 and 2 works without a temporary
// value. A byte can't index outside the 256 entries.
void RemapCells(BlockGrid& blocks, const CellValueMap& map) {
  for (std::uint8_t& value : blocks.Cells()) value = map[value];
}

std::vector<bool> FindUsedColors(const BlockModel& model) {
  std::array<bool, 256> seen{};
  for (const std::uint8_t value : model.Blocks.Cells()) seen[value] = true;
  std::vector<bool> used(model.Palette.size());
  // Slot 0 of seen stands for empty cells and is never read. An entry beyond the 255th has no cell
  // value and is therefore reported as unused.
  for (std::size_t index = 0; index < used.size() && index + 1 < seen.size(); ++index) {
    used[index] = seen[index + 1];
  }
  return used;
}

bool AppendColor(BlockModel& model, KelColor color) {
  // The check comes before anything is copied, so a refusal leaves the model's arrays as they
  // were.
  if (model.Palette.size() >= MaxPaletteColors) return false;
  std::vector<KelColor> colors = model.Palette.ToVector();
  std::vector<std::uint8_t> materials = MaterialsOf(model);
  colors.push_back(color);
  materials.push_back(0);
  Rebind(model, std::move(colors), std::move(materials));
  return true;
}

void RemoveColor(BlockModel& model, int index) {
  RequireIndex(model, index, "Removing a color");
  if (model.Palette.size() == 1) throw std::logic_error("The only palette entry cannot be removed");

  // The removed colour's cells shift with the later ones, onto the entry before it.
  CellValueMap map = IdentityMap();
  // Removing index 2 sends value 3 to 2 and 4 to 3. Removing index 0 must start at 2 rather than
  // 1, since 1 would otherwise become 0 and empty those cells; they stay 1 and take the colour
  // that moves to the front.
  for (int value = std::max(index + 1, 2); value < static_cast<int>(map.size()); ++value) {
    map[value] = static_cast<std::uint8_t>(value - 1);
  }
  RemapCells(model.Blocks, map);

  std::vector<KelColor> colors = model.Palette.ToVector();
  std::vector<std::uint8_t> materials = MaterialsOf(model);
  colors.erase(colors.begin() + index);
  materials.erase(materials.begin() + index);
  Rebind(model, std::move(colors), std::move(materials));
}

UnusedColorRemoval RemoveUnusedColors(BlockModel& model) {
  std::vector<bool> remove = FindUsedColors(model);
  remove.flip();

  UnusedColorRemoval result;
  // The empty check matters because all_of is true for an empty range, and back() needs an
  // element.
  if (!remove.empty() && std::ranges::all_of(remove, [](bool unused) { return unused; })) {
    remove.back() = false;
    result.KeptLastColor = true;
  }
  for (int index = 0; index < static_cast<int>(remove.size()); ++index) {
    if (remove[index]) result.Removed.push_back(index);
  }
  // When nothing is removed, the model keeps its present arrays and the cells are not walked
  // again.
  if (!result.Removed.empty()) RemoveEntries(model, remove);
  return result;
}

void MoveColor(BlockModel& model, int from, int to) {
  RequireIndex(model, from, "Moving a color");
  RequireIndex(model, to, "Moving a color");

  const int a = from + 1;
  const int b = to + 1;
  CellValueMap map = IdentityMap();
  // Moving index 0 to index 2 gives 1 to 3, 2 to 1 and 3 to 2. With from equal to to, the table
  // stays the identity.
  map[a] = static_cast<std::uint8_t>(b);
  for (int value = std::min(a, b); value <= std::max(a, b); ++value) {
    if (value != a) map[value] = static_cast<std::uint8_t>(to < from ? value + 1 : value - 1);
  }
  RemapCells(model.Blocks, map);

  std::vector<KelColor> colors = model.Palette.ToVector();
  std::vector<std::uint8_t> materials = MaterialsOf(model);
  const auto move = [&](auto& entries) {
    const auto first = entries.begin();
    if (to < from) {
      // The rotation carries one entry across the range and keeps the order of the others, which
      // matches the shift by one in the table above.
      std::rotate(first + to, first + from, first + from + 1);
    } else {
      std::rotate(first + from, first + from + 1, first + to + 1);
    }
  };
  move(colors);
  move(materials);
  Rebind(model, std::move(colors), std::move(materials));
}

std::vector<int> SortColorsByHSV(BlockModel& model) {
  const std::vector<KelColor> colors = model.Palette.ToVector();
  const std::vector<std::uint8_t> materials = MaterialsOf(model);

  struct Key {
    std::uint8_t material;
    float hue, value, saturation;
  };
  std::vector<Key> keys(colors.size());
  for (std::size_t i = 0; i < colors.size(); ++i) {
    keys[i].material = materials[i];
    colors[i].GetHSV(keys[i].hue, keys[i].saturation, keys[i].value);
  }
  const auto descending = [](const Key& k) {
    return std::tuple(k.material, k.hue, k.value, k.saturation);
  };

  std::vector<int> order(colors.size());
  std::iota(order.begin(), order.end(), 0);
  // Both sides are compared with greater-than for a descending order, and the stable sort leaves
  // equal colours in their former order.
  std::ranges::stable_sort(order,
                           [&](int l, int r) { return descending(keys[l]) > descending(keys[r]); });

  std::vector<int> inverse(order.size());
  std::vector<KelColor> sortedColors;
  std::vector<std::uint8_t> sortedMaterials;
  for (std::size_t place = 0; place < order.size(); ++place) {
    // The order lists former indices by new place, and the inverse answers the opposite question:
    // order 2, 0, 1 gives inverse 1, 2, 0.
    inverse[order[place]] = static_cast<int>(place);
    sortedColors.push_back(colors[order[place]]);
    sortedMaterials.push_back(materials[order[place]]);
  }
  Rebind(model, std::move(sortedColors), std::move(sortedMaterials));
  return inverse;
}

void UpdateColors(BlockModel& model, std::span<const int> inverseIndices) {
  CellValueMap map = IdentityMap();
  for (std::size_t index = 0; index < inverseIndices.size() && index < MaxPaletteColors; ++index) {
    const int target = inverseIndices[index];
    // A bad target throws while only the local table has changed, so the grid is untouched.
    if (target < 0 || target >= static_cast<int>(MaxPaletteColors)) {
      throw std::out_of_range("Renumbering colors: no cell can hold entry " +
                              std::to_string(target));
    }
    map[index + 1] = static_cast<std::uint8_t>(target + 1);
  }
  RemapCells(model.Blocks, map);
}

void ReplacePalette(BlockModel& model, std::span<const KelColor> colors) {
  if (colors.empty()) throw std::invalid_argument("A palette needs at least one color");
  const std::size_t length = std::min(colors.size(), MaxPaletteColors);
  Rebind(model, {colors.begin(), colors.begin() + static_cast<std::ptrdiff_t>(length)},
         std::vector<std::uint8_t>(length, 0));
}

bool MergeColors(BlockModel& model, std::span<const KelColor> colors) {
  const std::vector<bool> used = FindUsedColors(model);
  std::vector<KelColor> kept;
  for (std::size_t index = 0; index < used.size(); ++index) {
    if (used[index]) kept.push_back(model.Palette[index]);
  }
  std::vector<KelColor> added;
  for (const KelColor color : colors) {
    if (std::ranges::find(kept, color) == kept.end() &&
        std::ranges::find(added, color) == added.end()) {
      added.push_back(color);
    }
  }
  const std::size_t length = kept.size() + added.size();
  // Both refusals come before the first change to the model. Used colours A and C with a file of
  // C, D, D give a length of 3, as D is added once.
  if (length == 0 || length > MaxPaletteColors) return false;

  std::vector<bool> remove = used;
  remove.flip();
  // After this the palette equals the kept list, so the additions go behind it and no used colour
  // needs a second renumbering.
  RemoveEntries(model, remove);
  std::vector<KelColor> merged = model.Palette.ToVector();
  merged.insert(merged.end(), added.begin(), added.end());
  std::vector<std::uint8_t> materials = MaterialsOf(model);
  materials.resize(length, 0);
  Rebind(model, std::move(merged), std::move(materials));
  return true;
}

}  // namespace Carvex
