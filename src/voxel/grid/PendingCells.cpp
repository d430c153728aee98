/*
 * Collects cell changes, keeping one entry with the latest value per cell, until `ApplyTo` writes
 * them into a grid and hands the entries back.
 */
#include "voxel/grid/PendingCells.h"

#include <utility>

namespace Quendra {

void PendingCells::Cover(Cell size) {
  // A change of size discards all pending entries.
  if (numbers.GetSize() == size) return;
  entries.clear();
  numbers = SparseCellMap<std::uint32_t>(size);
}

void PendingCells::Set(Cell cell, std::uint8_t value) {
  if (const std::uint32_t number = numbers.Get(cell)) {
    entries[number - 1].Value = value;
    return;
  }
  entries.push_back({cell, value});
  // Stores the entry's place plus one, so that 0 can mean no entry.
  numbers.Set(cell, static_cast<std::uint32_t>(entries.size()));
}

std::vector<PendingCells::Entry> PendingCells::ApplyTo(BlockGrid& grid) {
  // Drops entries made for other sides before the unchecked writes below.
  Cover(grid.GetSize());
  for (const auto& [cell, value] : entries) {
    grid[cell] = value;
    numbers.Set(cell, 0);
  }
  return std::exchange(entries, {});
}

}  // namespace Quendra
