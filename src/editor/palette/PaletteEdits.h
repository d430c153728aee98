#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "editor/edit/Carvex.h"
#include "editor/edit/PaletteMerge.h"
#include "voxel/BlockModel.h"

// Changes of a model's palette that keep every filled cell on its colour. They write the grid
// directly, so the caller rebuilds the mesh and clears the history where cells were renumbered.
//
// Each reordering or removal gives the model new arrays of colours and material bytes: a clipboard
// that shared the old ones keeps them, and with them the colours of its blocks. All of them leave
// `PaletteMaterials` as long as `Palette`.

namespace Carvex {

/// What each cell value becomes; index 0, the empty cell, always stays 0.
using CellValueMap = std::array<std::uint8_t, 256>;

/// Rewrites every cell through `map`, in one pass.
void RemapCells(BlockGrid& blocks, const CellValueMap& map);

/// Whether some cell holds each palette entry, in one pass over the cells.
std::vector<bool> FindUsedColors(const BlockModel& model);

/// Appends a colour without a material. False, and nothing changes, when the palette is full.
[[nodiscard]] bool AppendColor(BlockModel& model, KelColor color);

/// Removes the entry `index`. The cells of every later colour keep their colour; those of the
/// removed one take the colour before it, or, for the first entry, the one that becomes first.
/// Throws `std::out_of_range` for a bad index and `std::logic_error` for the only entry.
void RemoveColor(BlockModel& model, int index);

struct UnusedColorRemoval {
  /// The former indices of the entries removed, in ascending order.
  std::vector<int> Removed;
  /// No colour was used, and the last one was kept, so that the palette is not left empty.
  bool KeptLastColor = false;
};

/// Removes every entry that no cell uses, with one pass over the cells for the search and one for
/// the renumbering.
UnusedColorRemoval RemoveUnusedColors(BlockModel& model);

/// Moves one entry, with its material, to `to`; those between shift by one toward `from`.
/// Throws `std::out_of_range` for a bad index.
void MoveColor(BlockModel& model, int from, int to);

/// Reorders the palette and its material bytes: by material, then hue, value and saturation, each
/// descending. Returns, for each former index, the new one; the cells are left to `UpdateColors`.
std::vector<int> SortColorsByHSV(BlockModel& model);

/// Every filled cell v becomes inverseIndices[v − 1] + 1. Values past the table stay.
void UpdateColors(BlockModel& model, std::span<const int> inverseIndices);

/// Makes `colors` the palette, keeping the first 255, and unassigns every material. The cells are
/// not renumbered. Throws `std::invalid_argument` for no colours.
void ReplacePalette(BlockModel& model, std::span<const KelColor> colors);

/// Removes the colours that no cell uses, then appends those of `colors` that the palette lacks
/// (all four bytes compared), each once and without a material. False, and nothing changes, when
/// the result would not fit into the palette or would be empty.
[[nodiscard]] bool MergeColors(BlockModel& model, std::span<const KelColor> colors);

}  // namespace Carvex
