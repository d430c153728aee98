#pragma once

#include <cstdint>
#include <vector>

#include "voxel/grid/BlockGrid.h"
#include "voxel/grid/SparseCellMap.h"

namespace Quendra {

/// Cells whose new values wait to be written into a grid, in the order in which they first came.
class PendingCells {
 public:
  struct Entry {
    Cell Where;
    std::uint8_t Value;
  };

  /// Readies the table for the cells of a grid of `size`. Entries for another size are dropped.
  void Cover(Cell size);

  bool IsEmpty() const { return entries.empty(); }
  bool Contains(Cell cell) const { return numbers.Get(cell) != 0; }

  /// A cell that is already pending keeps its place.
  void Set(Cell cell, std::uint8_t value);

  /// Writes the values into `grid`, empties the table, and returns what it wrote.
  std::vector<Entry> ApplyTo(BlockGrid& grid);

 private:
  std::vector<Entry> entries;
  /// Each pending cell's place in `entries`, counted from 1.
  SparseCellMap<std::uint32_t> numbers;
};

}  // namespace Quendra
