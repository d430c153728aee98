// The tile editor's selection, copy buffer, cut, paste and undo callbacks.
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/draw/KelImage.h"
#include "engine/toolkit2d/tiles/TileContext.h"
#include "engine/toolkit2d/tiles/TileLayer.h"
#include "engine/toolkit2d/tiles/TileLevelEditor.h"
#include "engine/toolkit2d/tiles/TileMiniMap.h"

namespace Kelvane {

// Starts a selection as an empty rectangle at the cell, the corner that `SetSelectionEnd` grows
// from. Until it grows, `HasSelection` is true although no cell is covered, and a copy takes
// nothing.
void TileLevelEditor::SetSelectionStart(int x, int y) {
  haveSelection = true;
  SelectionRectangle = {x, y, 0, 0};
}

// Grows the rectangle to reach the cell and never shrinks it, so a fresh drag has to begin with
// `SetSelectionStart`. From a start at (5, 5), an end at (3, 8) gives left 3, top 5, width 5 - 3 =
// 2 and height 8 - 5 = 3.
void TileLevelEditor::SetSelectionEnd(int x, int y) {
  const Rectangle& r = SelectionRectangle;
  const int left = std::min(r.X, x);
  const int top = std::min(r.Y, y);
  SelectionRectangle = {left, top, std::max(r.GetRight(), x) - left,
                        std::max(r.GetBottom(), y) - top};
}

void TileLevelEditor::SetSelectionRectangle(Rectangle rect) {
  haveSelection = true;
  // A rectangle drawn leftwards or upwards has a negative size and is turned round to cover the
  // same span: {5, 5, -2, 3} becomes {3, 5, 2, 3}.
  if (rect.GetRight() < rect.X || rect.GetBottom() < rect.Y) {
    rect = {std::min(rect.X, rect.GetRight()), std::min(rect.Y, rect.GetBottom()),
            std::abs(rect.Width), std::abs(rect.Height)};
  }
  // Unlike a drag's start, a rectangle set directly covers at least one cell.
  rect.Width = std::max(rect.Width, 1);
  rect.Height = std::max(rect.Height, 1);
  SelectionRectangle = rect;
}

void TileLevelEditor::ClearSelectionRectangle() {
  haveSelection = false;
  SelectionRectangle = {};
}

std::vector<int> TileLevelEditor::TakingPartLayers() const {
  std::vector<int> indices;
  for (int i = 0; i < static_cast<int>(editLayers.size()); ++i) {
    if (GetSelectAllLayers() || i == EditLayerPos) indices.push_back(i);
  }
  return indices;
}

// Recolouring changes pixels in memory only, so the upload has to come after it for the change to
// show.
void TileLevelEditor::UploadMiniMap(const Rectangle& cells) {
  if (!MiniMap) return;
  MiniMap->UpdateMapImage(cells);
  MiniMap->UpdateImageData();
}

TileLevelEditor::TileUndoHistory& TileLevelEditor::RequireHistory() const {
  if (!undoHistory) throw std::logic_error("The tile editor has no undo history");
  return *undoHistory;
}

void TileLevelEditor::CopySelection() { TakeSelection(false); }

void TileLevelEditor::CutSelection() { TakeSelection(true); }

// Reads each cell into the buffer and, for a cut, records it for undo before writing 0. The
// context is checked before the old buffer is cleared, so a refused context leaves the earlier
// copy intact.
void TileLevelEditor::TakeSelection(bool cut) {
  const auto& context = RequireContext();
  // A context set from outside may be unchecked, and entries hold columns and rows in 16 bits.
  if (cut) context.Check();
  CopyData.Layers.clear();
  const Rectangle r =
      Rectangle::Intersect({0, 0, context.NumTilesX, context.NumTilesY}, SelectionRectangle);
  CopyData.Width = r.Width;
  CopyData.Height = r.Height;
  // A selection wholly off the map ends here with an empty buffer, so the earlier copy is gone,
  // but no undo action is opened.
  if (r.Width <= 0 || r.Height <= 0) return;
  SelectionRectangle = r;
  if (cut) RequireHistory().BeginUndo();
  const std::vector<int> takingPart = TakingPartLayers();
  for (int i = 0; i < static_cast<int>(editLayers.size()); ++i) {
    // Every edit layer gets an entry, empty when it takes no part, so that an index in
    // `CopyData.Layers` is also the layer's index when pasting.
    auto& block = CopyData.Layers.emplace_back();
    if (std::find(takingPart.begin(), takingPart.end(), i) == takingPart.end()) continue;
    TileLayer& layer = *editLayers[static_cast<std::size_t>(i)];
    block.emplace(r.Width, r.Height);
    for (int y = r.Y; y < r.GetBottom(); ++y) {
      for (int x = r.X; x < r.GetRight(); ++x) {
        const std::uint8_t value = layer.GetTile(x, y);
        block->Set(x - r.X, y - r.Y, value);
        if (!cut) continue;
        // The entry holds the value from before the cut and spans one cell, so its first and last
        // columns are equal. `RequireHistory` above has already ruled out a null history.
        undoHistory->AddUndo({static_cast<std::uint8_t>(i), static_cast<std::uint16_t>(x),
                              static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), value});
        layer.SetTile(x, y, 0);
      }
    }
  }
  if (cut) UploadMiniMap(r);
}

void TileLevelEditor::AnchorPaste() {
  AnchorPaste(SelectionRectangle.X, SelectionRectangle.Y, false);
}

void TileLevelEditor::AnchorPaste(int startX, int startY, bool overwriteAll) {
  const auto& context = RequireContext();
  // An empty buffer pastes nothing, and so opens no action that would forget the redo list.
  const bool anyBlock = std::any_of(CopyData.Layers.begin(), CopyData.Layers.end(),
                                    [](const auto& block) { return block.has_value(); });
  if (!anyBlock || CopyData.Width <= 0 || CopyData.Height <= 0 || editLayers.empty()) return;
  // As for a cut.
  context.Check();
  RequireHistory().BeginUndo();
  const int w = CopyData.Width;
  const int h = CopyData.Height;
  const bool allLayers = GetSelectAllLayers();
  // Layers added since the copy have no block.
  const std::size_t blocks = std::min(editLayers.size(), CopyData.Layers.size());
  for (std::size_t i = 0; i < blocks; ++i) {
    const auto& source = CopyData.Layers[i];
    if (!source || h <= 0) continue;
    // When one layer takes part, its block goes to the layer being edited now, which may differ
    // from the one it was copied from. Otherwise each block returns to its own index.
    const std::size_t targetIndex = allLayers ? i : static_cast<std::size_t>(EditLayerPos);
    TileLayer& target = *editLayers.at(targetIndex);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const int tx = startX + x;
        const int ty = startY + y;
        // Cells off the map are skipped one by one, so the rest of the block keeps its place: with
        // `startX` -1, block column 0 is dropped and column 1 lands in map column 0.
        if (tx < 0 || ty < 0 || tx >= context.NumTilesX || ty >= context.NumTilesY) continue;
        const std::uint8_t value = source->Get(x, y);
        if (!overwriteAll && value == 0) continue;
        undoHistory->AddUndo({static_cast<std::uint8_t>(targetIndex),
                              static_cast<std::uint16_t>(tx), static_cast<std::uint16_t>(tx),
                              static_cast<std::uint16_t>(ty), target.GetTile(tx, ty)});
        target.SetTile(tx, ty, value);
      }
    }
  }
  if (MiniMap) {
    UploadMiniMap(
        Rectangle::Intersect({startX, startY, w, h}, {0, 0, context.NumTilesX, context.NumTilesY}));
  }
}

// Writes one tile over a run of a row, both end columns included. It recolours the mini map's
// pixels without uploading them, so the texture stays behind until `UpdateImageData` runs.
void TileLevelEditor::DoUndo(const TileUndoEntry& entry) {
  TileLayer& layer = *editLayers.at(entry.Layer);
  for (int x = entry.X1; x <= entry.X2; ++x) {
    layer.SetTile(x, entry.Y, entry.Tile);
    if (MiniMap) MiniMap->UpdateMapImage(x, entry.Y);
  }
}

void TileLevelEditor::DoRedo(const TileUndoEntry& entry) { DoUndo(entry); }

// Has to run before the entry is applied, since it reads the tile that is about to be replaced.
// The tile at `X1` stands for the whole run, so the inverse is exact when the run holds one value,
// as with the single-cell entries of cut and paste.
TileUndoEntry TileLevelEditor::CreateUndo(const TileUndoEntry& entry) {
  TileUndoEntry inverse = entry;
  inverse.Tile = editLayers.at(entry.Layer)->GetTile(entry.X1, entry.Y);
  return inverse;
}

}  // namespace Kelvane
