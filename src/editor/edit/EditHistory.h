#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "editor/edit/Carvex.h"
#include "voxel/grid/BlockGrid.h"

namespace Carvex {

/// A cell and the value that it held before a change.
struct UndoEntry {
  /// The largest side of a model whose cells an entry can name.
  static constexpr int MaxSide = 256;

  std::uint8_t X;
  std::uint8_t Y;
  std::uint8_t Z;
  std::uint8_t Color;

  static constexpr UndoEntry Of(Cell cell, std::uint8_t color) {
    return {static_cast<std::uint8_t>(cell.X), static_cast<std::uint8_t>(cell.Y),
            static_cast<std::uint8_t>(cell.Z), color};
  }
  constexpr Cell GetCell() const { return {X, Y, Z}; }
};

/// The changes of one user action, in the order in which they were made.
using UndoGroup = std::vector<UndoEntry>;

/// The actions that can be undone and redone. Whoever resizes the grid or renumbers its values
/// must clear it.
class EditHistory {
 public:
  /// Opening a group drops the oldest one while the groups hold more entries than this.
  static constexpr std::size_t MaxEntries = 50000;

  /// Opens a group, or reuses an empty one, and forgets what could be redone.
  void BeginUndo();
  /// The group to record into. Opens one if there is none.
  UndoGroup& GetOpenGroup();
  void Clear();

  /// Both write straight into `grid`, and give the cells written with the values that they held
  /// just before: none when there was nothing to do. The result lasts until the next call.
  std::span<const UndoEntry> Undo(BlockGrid& grid);
  std::span<const UndoEntry> Redo(BlockGrid& grid);

  /// Whether the cap has dropped a group since this was last asked.
  bool TakeMaxed();

 private:
  std::deque<UndoGroup> undoStack;
  std::deque<UndoGroup> redoStack;
  bool undoMaxed = false;
};

}  // namespace Carvex
