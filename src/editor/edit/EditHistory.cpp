#include "editor/edit/EditHistory.h"

#include <algorithm>
#include <utility>

namespace Carvex {
namespace {

/// Takes back the newest group of `from`, and hands its inverse to `to`.
std::span<const UndoEntry> Replay(std::deque<UndoGroup>& from, std::deque<UndoGroup>& to,
                                  BlockGrid& grid) {
  if (from.empty()) return {};
  UndoGroup& group = to.emplace_back(std::move(from.back()));
  from.pop_back();

  // Backwards, so that a cell that was written twice ends at its oldest value.
  std::ranges::reverse(group);
  for (UndoEntry& entry : group) {
    grid.Require(entry.GetCell());
    std::swap(grid[entry.GetCell()], entry.Color);
  }
  return group;
}

}  // namespace

void EditHistory::BeginUndo() {
  redoStack.clear();
  if (!undoStack.empty() && undoStack.back().empty()) return;
  undoStack.emplace_back();

  std::size_t entries = 0;
  for (const UndoGroup& group : undoStack) entries += group.size();
  if (entries > MaxEntries) {
    undoMaxed = true;
    undoStack.pop_front();
  }
}

UndoGroup& EditHistory::GetOpenGroup() {
  // An undo in the middle of a stroke has closed the stroke's group.
  if (undoStack.empty() || !redoStack.empty()) BeginUndo();
  return undoStack.back();
}

void EditHistory::Clear() { *this = {}; }

std::span<const UndoEntry> EditHistory::Undo(BlockGrid& grid) {
  while (!undoStack.empty() && undoStack.back().empty()) undoStack.pop_back();
  return Replay(undoStack, redoStack, grid);
}

std::span<const UndoEntry> EditHistory::Redo(BlockGrid& grid) {
  return Replay(redoStack, undoStack, grid);
}

bool EditHistory::TakeMaxed() { return std::exchange(undoMaxed, false); }

}  // namespace Carvex
