/*
 * Changes many cells as one undo step. Each public function chooses a region, held as runs of
 * cells along Z, and FillRegion writes one value into all of it. The region is complete before the
 * first write, so the writes cannot affect the choice.
 */
#include "editor/edit/Fills.h"

#include "editor/edit/ConnectedBlocks.h"
#include "editor/edit/Workspace.h"

namespace Carvex {
namespace {

std::optional<std::string> FillRegion(Workspace& workspace, const Region& region,
                                      std::uint8_t value) {
  std::size_t count = 0;
  for (const CellRun& run : region) count += run.Length;

  workspace.BeginUndo();
  return workspace.WriteCells([&](CellWriter& writer) {
    // Each cell written adds one undo entry, so runs of 3 and 5 cells reserve room for 8.
    writer.Reserve(count);
    for (const auto [start, length] : region) {
      for (int z = 0; z < length; ++z) writer.Set(start + Cell{0, 0, z}, value);
    }
  });
}

}  // namespace

std::optional<std::string> FillShape(Workspace& workspace, EShape shape, const CellBounds& box,
                                     std::uint8_t value) {
  return FillRegion(workspace, GetShapeCells(shape, box), value);
}

void PaintBox(Workspace& workspace, const CellBounds& box, std::uint8_t value) {
  const BlockGrid& blocks = workspace.GetModel().Blocks;
  const auto needsPaint = [&](Cell cell) {
    const std::uint8_t current = blocks.Get(cell);
    // Cells that already hold the value are left out, since Set would record them all the same.
    return current != 0 && current != value;
  };
  FillRegion(workspace, CellsWhere(box, needsPaint), value);
}

void FloodFill(Workspace& workspace, Cell start, std::uint8_t value) {
  const BlockGrid& blocks = workspace.GetModel().Blocks;
  const bool changes = blocks.Get(start) != value;
  // Without a change the region is empty, but FillRegion still opens its undo step.
  FillRegion(workspace, changes ? GetConnectedBlocks(blocks, start) : Region(), value);
}

}  // namespace Carvex
