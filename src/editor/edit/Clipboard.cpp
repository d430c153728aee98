/*
 * Moves blocks between the model and the workspace's clipboard, which is a BlockModel with a
 * position of its own. Copy, cut and text all end in SetClipboard, and a paste goes the other way,
 * offset by that position. Empty cells of the clipboard leave the model's cells alone; the paste
 * and the count made for it must agree on this.
 */
#include "editor/edit/Clipboard.h"

#include <utility>

#include "editor/edit/Fills.h"
#include "editor/edit/PaletteMerge.h"
#include "engine/util/Utf8.h"
#include "math/Convert.h"
#include "voxel/grid/Surface.h"

namespace Carvex {
namespace {

constexpr int kMaxTextLength = 32;
constexpr int kTextDepth = 2;

template <typename Visit>
void ForEachCell(Cell size, Visit visit) {
  for (int x = 0; x < size.X; ++x) {
    for (int y = 0; y < size.Y; ++y) {
      for (int z = 0; z < size.Z; ++z) visit(Cell{x, y, z});
    }
  }
}

/// The model's cell on which the clipboard's cell (0, 0, 0) lands.
Cell PasteOrigin(const BlockModel& clipboard) {
  const Vector3 position = clipboard.GetPosition();
  // Rounds down, not toward zero, so a position of -0.5 gives cell -1.
  return {FloorToInt(position.X), FloorToInt(position.Y), FloorToInt(position.Z)};
}

void SetClipboard(Workspace& workspace, BlockModel clipboard) {
  // The palette is shared first, because the next line moves the clipboard away.
  SharePalette(workspace.GetModel(), clipboard);
  workspace.SetCopyModel(std::move(clipboard));
}

BlockGrid CopyCells(const Workspace& workspace, const CellBounds& box) {
  const BlockGrid& source = workspace.GetModel().Blocks;
  BlockGrid copy(box.GetSize());
  // The copy counts from the box's lowest corner: with a Min of (2, 0, 5), its cell (1, 0, 0) is
  // read from (3, 0, 5).
  ForEachCell(copy.GetSize(), [&](Cell cell) { copy[cell] = source.Get(box.Min + cell); });
  return copy;
}

}  // namespace

void CopyToClipboard(Workspace& workspace, const CellBounds& box) {
  SetClipboard(workspace, BlockModel(CopyCells(workspace, box)));
}

std::optional<std::string> CutToClipboard(Workspace& workspace, const CellBounds& box) {
  // The hole can uncover more faces than the cut takes away.
  BlockGrid cut = CopyCells(workspace, box);
  // The cells are already copied when this empties them, and the clipboard is replaced only once
  // the fill has gone through.
  if (auto refusal = FillShape(workspace, EShape::Box, box, 0)) return refusal;
  SetClipboard(workspace, BlockModel(std::move(cut)));
  return std::nullopt;
}

bool TextToClipboard(Workspace& workspace, const KelFont& font, std::string_view text,
                     std::uint8_t colorIndex) {
  BlockModel letters =
      BlockModel::FromText(font, Utf8::Truncate(text, kMaxTextLength), kTextDepth, colorIndex);
  if (letters.GetUsedBounds().IsEmpty()) return false;
  letters.ShrinkToUsedArea();
  SetClipboard(workspace, std::move(letters));
  return true;
}

std::int64_t CountFacesAfterPaste(const Workspace& workspace) {
  const BlockModel& model = workspace.GetModel();
  const BlockModel* clipboard = workspace.GetCopyModel();
  if (!clipboard) return CountExposedFaces(model.Blocks);

  BlockGrid result = model.Blocks;
  const Cell origin = PasteOrigin(*clipboard);
  ForEachCell(clipboard->GetSize(), [&](Cell cell) {
    const std::uint8_t value = clipboard->Blocks[cell];
    // Cells outside the model are skipped here by hand; in WriteClipboard, CellWriter::Set does
    // it.
    if (value != 0 && result.Contains(origin + cell)) result[origin + cell] = value;
  });
  return CountExposedFaces(result);
}

std::optional<std::string> WriteClipboard(Workspace& workspace) {
  const BlockModel* clipboard = workspace.GetCopyModel();
  // Having no clipboard is not a refusal, and it returns before an undo step is opened.
  if (!clipboard) return std::nullopt;

  const Cell origin = PasteOrigin(*clipboard);
  workspace.BeginUndo();
  return workspace.WriteCells([&](CellWriter& writer) {
    ForEachCell(clipboard->GetSize(), [&](Cell cell) {
      if (const std::uint8_t value = clipboard->Blocks[cell]) writer.Set(origin + cell, value);
    });
  });
}

}  // namespace Carvex
