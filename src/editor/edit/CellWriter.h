#pragma once

#include "editor/edit/EditHistory.h"

namespace Carvex {

/// Makes the recorded writes of one large edit; see `Workspace::WriteCells`. A write costs a few
/// nanoseconds and shows in the grid at once.
class CellWriter {
 public:
  /// Without a record, for a model too large for the history.
  CellWriter(BlockGrid& grid, UndoGroup* record) : grid(grid), record(record) {}

  const BlockGrid& GetGrid() const { return grid; }

  /// Optional: makes room for up to `count` more writes in one step.
  void Reserve(std::size_t count) {
    if (record) record->reserve(record->size() + count);
  }

  /// Ignores a cell outside the grid. Writing the value that a cell holds is still recorded.
  void Set(Cell cell, std::uint8_t value) {
    if (!grid.Contains(cell)) return;
    std::uint8_t& stored = grid[cell];
    if (record) record->push_back(UndoEntry::Of(cell, stored));
    stored = value;
  }

 private:
  BlockGrid& grid;
  UndoGroup* record;
};

}  // namespace Carvex
