#include "editor/edit/ConnectedBlocks.h"

#include <algorithm>

namespace Carvex {

Region GetConnectedBlocks(const BlockGrid& blocks, Cell start) {
  const std::uint8_t color = blocks.Get(start);
  if (color == 0) return {};

  // A block is taken out of this copy when it is found, so none is found twice.
  BlockGrid remaining = blocks;
  Region found;
  const auto takeRunAt = [&](Cell cell) {
    const auto row = remaining.Row(cell.X, cell.Y);
    int first = cell.Z;
    int end = cell.Z;
    while (first > 0 && row[first - 1] == color) --first;
    while (end < std::ssize(row) && row[end] == color) ++end;
    std::ranges::fill(row.subspan(first, end - first), 0);
    found.push_back({{cell.X, cell.Y, first}, end - first});
  };

  // The result doubles as the queue: one fill can reach far more cells than a call stack holds.
  takeRunAt(start);
  for (std::size_t next = 0; next < found.size(); ++next) {
    const CellRun run = found[next];
    for (const Cell side : {Cell{-1, 0, 0}, Cell{1, 0, 0}, Cell{0, -1, 0}, Cell{0, 1, 0}}) {
      const Cell beside = run.Start + side;
      if (!remaining.Contains(beside)) continue;
      const auto row = remaining.Row(beside.X, beside.Y);
      for (int z = beside.Z; z < beside.Z + run.Length; ++z) {
        if (row[z] == color) takeRunAt({beside.X, beside.Y, z});
      }
    }
  }
  return found;
}

}  // namespace Carvex
