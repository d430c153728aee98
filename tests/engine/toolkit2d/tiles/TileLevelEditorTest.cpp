/*
 * Runs the level editor inside a real off-screen game and checks its camera, layers, selection,
 * clipboard, undo history and unsaved-changes flag. The fixture starts a fresh game for each test,
 * and the sample editor in it has four layers. Tests change the level through the editor, step a
 * frame where the effect only shows then, and compare snapshots of the cells. Every edit shares
 * one history, so cutting and pasting must record what they replace for undo to restore a snapshot
 * exactly. Refused operations must leave cells, sizes, layers and history as they were.
 */
#include <gtest/gtest.h>

#include "TileArt.h"
#include "TileGame.h"
#include "engine/core/scene/KelPixelScene.h"
#include "engine/toolkit2d/tiles/TileContext.h"
#include "engine/toolkit2d/tiles/TileLayer.h"
#include "engine/toolkit2d/tiles/TileLevelEditor.h"
#include "engine/toolkit2d/tiles/TileMiniMap.h"
#include "engine/toolkit2d/tiles/TileSelector.h"
#include "engine/toolkit2d/tiles/TileSet.h"
#include "math/Convert.h"

namespace Testing {
namespace {

using namespace Kelvane;

class TileLevelEditorTest : public TileEditorFixture {
 protected:
  /// Fills every layer with a pattern that tells the layer and the cell.
  void Fill() {
    const auto& layers = Editor().GetEditLayers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
      const TileGrid& grid = layers[i]->GetTiles();
      for (int y = 0; y < grid.GetHeight(); ++y) {
        for (int x = 0; x < grid.GetWidth(); ++x) {
          // Values run from 1 to 7 and are never 0, so a cleared cell stands out. The four layers
          // differ at any given cell: at (2, 3) layer 1 holds 1 + (2 + 9 + 1) % 7 = 6, and layer 2
          // holds 7.
          layers[i]->SetTile(x, y,
                             static_cast<std::uint8_t>(1 + (x + 3 * y + static_cast<int>(i)) % 7));
        }
      }
    }
  }
  Vector2 Camera() const { return {Editor().Scene->CameraX, Editor().Scene->CameraY}; }
};

TEST_F(TileLevelEditorTest, CameraIsKeptInsideALargerLevel) {
  Restart(640, 480);
  struct Case {
    int tileSize;
    int scale;
    int width;
    int height;
    Vector2 camera;
    Vector2 kept;
  };
  // The furthest camera position is the level size in pixels less the screen: 100 × 16 × 2 - 640 =
  // 2560 across and 50 × 16 × 2 - 480 = 1120 down. The last level is 480 × 160, smaller than the
  // screen both ways, so there is no range to keep to.
  const Case cases[] = {
      {16, 2, 100, 50, {3000, -20}, {2560, 0}},
      {16, 2, 100, 50, {-5, 1500}, {0, 1120}},
      // Narrower and lower than the screen: left alone.
      {16, 1, 30, 10, {-50, 70}, {-50, 70}},
  };
  for (const Case& c : cases) {
    Editor().ResizeLevel(c.width, c.height);
    Editor().TileContext->TileSize = c.tileSize;
    Editor().TileContext->Scale = c.scale;
    Editor().SetCamera(c.camera.X, c.camera.Y);
    // SetCamera stores the position as given; the correction comes with the next frame.
    Step();
    EXPECT_EQ(Camera(), c.kept) << c.camera.X << ", " << c.camera.Y;
  }
}

TEST_F(TileLevelEditorTest, ScaleZoomsAboutTheScreenCentre) {
  Restart(640, 480);
  Editor().ResizeLevel(200, 200);
  Editor().TileContext->Scale = 1;
  Editor().SetCamera(0, 0);
  Editor().SetScale(2);
  // The screen centre looks at level pixel (320, 240). At twice the scale that point is at (640,
  // 480), and taking off half the screen gives the new camera; going back to 1 reverses it
  // exactly.
  EXPECT_EQ(Camera(), Vector2(320, 240));
  Editor().SetScale(1);
  EXPECT_EQ(Camera(), Vector2(0, 0));

  Editor().TileContext->TileSize = 16;
  Editor().ResizeLevel(100, 100);
  Editor().SetCamera(40, 0);
  // The screen holds 640 / 16 = 40 by 480 / 16 = 30 tiles. Two more each way cover the tiles cut
  // by its edges, and 40 / 16 starts the range at column 2.
  EXPECT_EQ(Editor().GetScreenRectangle(1), Rectangle(2, 0, 42, 32));
  Editor().SetCamera(-4000, 0);
  // When the camera looks wholly past the map, the range comes back with no width, so callers must
  // expect zero or negative sizes.
  EXPECT_LE(Editor().GetScreenRectangle(1).Width, 0);
}

TEST_F(TileLevelEditorTest, DrawTileIsTheSelectorsPick) {
  const auto set =
      std::make_shared<TileSet>(TileArt::MakeTileSetImage(16, 8, 8), Editor().TileContext);
  Editor().GetEditLayer()->TileSet = set;
  // Choosing the layer is what hands its tile set to the selector, so the set has to be assigned
  // first.
  Editor().SetEditLayer(0);
  ASSERT_EQ(Editor().TileSelector->GetTileSet(), set);
  // Draw tiles are cell values, one above the tile: 18 is tile 17, at column 17 % 16 = 1 and row
  // 17 / 16 = 1.
  Editor().SetDrawTile(18);
  EXPECT_EQ(Editor().TileSelector->TileX, 1);
  EXPECT_EQ(Editor().TileSelector->TileY, 1);
  EXPECT_EQ(Editor().GetDrawTile(), 18);
}

TEST_F(TileLevelEditorTest, ABadLayerIndexChangesNothing) {
  Editor().SetEditLayer(2);
  EXPECT_THROW(Editor().SetEditLayer(4), std::out_of_range);
  EXPECT_THROW(Editor().SetEditLayer(-1), std::out_of_range);
  // The index is checked before anything is stored, so the earlier choice survives both failures.
  EXPECT_EQ(Editor().EditLayerPos, 2);

  // The selector is optional.
  const auto selector = Editor().TileSelector;
  Editor().TileSelector = nullptr;
  EXPECT_NO_THROW(Editor().SetEditLayer(1));
  EXPECT_THROW(Editor().GetDrawTile(), std::logic_error);
  EXPECT_THROW(Editor().SetDrawTile(3), std::logic_error);
  Editor().TileSelector = selector;
}

TEST_F(TileLevelEditorTest, DirtyTellsUnsavedChanges) {
  auto& editor = Editor();
  auto& history = *editor.GetUndoHistory();
  // An entry is layer, first column, last column, row and tile; this one sets cell (1, 1) of layer
  // 0 to empty.
  const TileUndoEntry entry{0, 1, 1, 1, 0};

  editor.ClearDirty();
  history.BeginUndo();
  EXPECT_TRUE(editor.IsDirty()) << "an opened group";
  history.AddUndo(entry);
  history.Undo();
  EXPECT_FALSE(editor.IsDirty()) << "the emptied history";

  // A resize with nothing to undo.
  editor.ClearDirty();
  // A resize drops the history, so the flag cannot be worked out from undo entries alone.
  editor.ResizeLevel(20, 20);
  EXPECT_TRUE(editor.IsDirty()) << "a resize";

  // An edit into the group that was open at the save.
  history.BeginUndo();
  history.AddUndo(entry);
  editor.ClearDirty();
  // The number of groups is the same as at the save, so comparing that number alone would miss
  // this change.
  history.AddUndo(entry);
  EXPECT_TRUE(editor.IsDirty()) << "an edit into the open group";

  // Groups beyond the cap are dropped; undoing the rest leaves the dropped changes.
  history.ClearUndo();
  editor.ClearDirty();
  for (int group = 0; group < 2; ++group) {
    history.BeginUndo();
    for (int i = 0; i < 30000; ++i) history.AddUndo(entry);
  }
  // After the loop the history is as empty as it was when marked clean, yet the changes in the
  // dropped group can no longer be undone. An empty history must therefore not count as saved
  // here.
  history.BeginUndo();
  while (history.Undo()) {
  }
  EXPECT_TRUE(editor.IsDirty()) << "after the cap";
}

TEST_F(TileLevelEditorTest, ResizeKeepsTheCellsInsideAndForgetsHistory) {
  Editor().CreateLevel(10, 10);
  Fill();
  const auto before = Cells();
  // Gives the history one entry, so that the failing Undo after the resize shows it was cleared
  // and not merely empty from the start.
  Editor().GetUndoHistory()->AddUndo({0, 0, 0, 0, 0});
  Editor().ResizeLevel(6, 4);
  EXPECT_EQ(Editor().TileContext->NumTilesX, 6);
  EXPECT_EQ(Editor().TileContext->NumTilesY, 4);
  EXPECT_FALSE(Editor().GetUndoHistory()->Undo());
  const auto after = Cells();
  for (std::size_t i = 0; i < after.size(); ++i) {
    ASSERT_EQ(after[i].GetWidth(), 6);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 6; ++x) EXPECT_EQ(after[i].Get(x, y), before[i].Get(x, y));
    }
  }
  EXPECT_EQ(Editor().MiniMap->GetSceneWidth(), 6);
}

TEST_F(TileLevelEditorTest, SizesThatUndoEntriesCannotHoldAreRefused) {
  auto& editor = Editor();
  editor.CreateLevel(10, 10);
  Fill();
  editor.GetUndoHistory()->AddUndo({0, 0, 0, 0, 0});
  const auto before = Cells();
  // Run after each refusal to show that nothing was applied in part, including the single undo
  // entry added above.
  const auto check = [&](const char* what) {
    EXPECT_EQ(Cells(), before) << what;
    EXPECT_EQ(editor.TileContext->NumTilesX, 10) << what;
    EXPECT_EQ(editor.TileContext->Scale, 2) << what;
    EXPECT_EQ(editor.GetEditLayers().size(), 4u) << what;
    EXPECT_EQ(editor.GetUndoHistory()->GetUndoCount(), 1u) << what;
  };
  // Columns and rows are 16 bits, and cells and pixels must fit their bounds.
  for (const Point size : {Point(65536, 8), Point(8, 65536), Point(-1, 8), Point(4096, 4097)}) {
    EXPECT_THROW(editor.ResizeLevel(size.X, size.Y), std::invalid_argument) << size.ToString();
    check("resize");
  }
  EXPECT_THROW(editor.SetEditLayers(std::vector(257, editor.Layer(0))), std::invalid_argument);
  check("257 layers");
  // Writing the field directly goes around the check in ResizeLevel, so CutSelection has to refuse
  // the size itself before it records entries. The field is put back before the state is compared.
  editor.TileContext->NumTilesX = 65536;
  editor.SetSelectionRectangle({0, 0, 2, 2});
  EXPECT_THROW(editor.CutSelection(), std::invalid_argument);
  editor.TileContext->NumTilesX = 10;
  check("cut");

  // The largest map with these tiles: 65535 columns of 8 pixels at scale 32 is 2^24 - 256 wide.
  editor.ResizeLevel(65535, 1);
  EXPECT_THROW(editor.SetScale(33), std::invalid_argument);
  EXPECT_EQ(editor.TileContext->Scale, 2);
  editor.SetScale(32);
  EXPECT_EQ(editor.Layer(0)->GetLayerWidth(), 16776960);
  Step();
}

TEST_F(TileLevelEditorTest, ALayerListThatNoLevelFileMayHoldIsRefused) {
  auto& editor = Editor();
  editor.ResizeLevel(TileLevelEditor::MaxLevelWidth(), TileLevelEditor::MaxLevelHeight());
  const auto layers = editor.GetEditLayers();
  // 73 layers of the largest new level are more cells than a level file may hold, so the level
  // could be saved but never read again.
  EXPECT_THROW(editor.SetEditLayers(std::vector(73, layers[0])), std::invalid_argument);
  EXPECT_EQ(editor.GetEditLayers(), layers);
  // The same layer object counts once for each place in the list, so repeating one layer is enough
  // to reach the limit on cells.
  editor.SetEditLayers(std::vector(72, layers[0]));
  EXPECT_EQ(editor.GetEditLayers().size(), 72u);
}

TEST_F(TileLevelEditorTest, AnEditLayerPositionOutsideTheListDrawsNothing) {
  Editor().ShowOnlyActiveLayer = true;
  const Vector2 cell = CellCenter(30, 20);
  // A frame has to run before the capture, or the picture would still show the previous edit
  // layer.
  const auto pixel = [&] {
    Step();
    return Capture().At(TruncateToInt(cell.X), TruncateToInt(cell.Y));
  };
  // The base layer draws every cell.
  const auto ground = pixel();
  // The field is set directly, past the range check of SetEditLayer, so drawing must cope with 4,
  // one beyond the last layer, and with -1.
  Editor().EditLayerPos = 4;
  const auto none = pixel();
  EXPECT_NE(none, ground);
  Editor().EditLayerPos = -1;
  EXPECT_EQ(pixel(), none);
  Editor().EditLayerPos = 0;
  EXPECT_EQ(pixel(), ground);
}

TEST_F(TileLevelEditorTest, SelectionRectangles) {
  auto& editor = Editor();
  editor.SetSelectionStart(2, 3);
  editor.SetSelectionEnd(5, 6);
  EXPECT_EQ(editor.SelectionRectangle, Rectangle(2, 3, 3, 3));
  editor.SetSelectionStart(2, 3);
  // The end is exclusive and the corners are put in order, so dragging back from (2, 3) to the
  // origin gives 2 × 3 cells without the start cell itself.
  editor.SetSelectionEnd(0, 0);
  EXPECT_EQ(editor.SelectionRectangle, Rectangle(0, 0, 2, 3));
  EXPECT_TRUE(editor.HasSelection());

  struct Case {
    Rectangle given;
    Rectangle stored;
  };
  // Negative sizes are turned round: X becomes 5 - 3 = 2 with width 3, and Y becomes 5 - 2 = 3
  // with height 2. A size of zero grows to one cell, so a stored selection is not empty.
  for (const Case c : {Case{{5, 5, -3, -2}, {2, 3, 3, 2}}, Case{{4, 4, 0, 0}, {4, 4, 1, 1}},
                       Case{{1, 2, 3, 4}, {1, 2, 3, 4}}}) {
    editor.SetSelectionRectangle(c.given);
    EXPECT_EQ(editor.SelectionRectangle, c.stored) << c.given.ToString();
  }
  editor.ClearSelectionRectangle();
  EXPECT_FALSE(editor.HasSelection());
  EXPECT_EQ(editor.SelectionRectangle, Rectangle());
}

TEST_F(TileLevelEditorTest, CopyClipsToTheMap) {
  Editor().CreateLevel(10, 10);
  Fill();
  Editor().SetSelectionRectangle({-2, -2, 5, 5});
  Editor().CopySelection();
  // The rectangle ended at -2 + 5 = 3, so three columns and rows remain, and the selection itself
  // shrinks to match the copied block.
  EXPECT_EQ(Editor().SelectionRectangle, Rectangle(0, 0, 3, 3));
  ASSERT_EQ(Editor().CopyData.Layers.size(), 4u);
  EXPECT_EQ(Editor().CopyData.Width, 3);
  const TileGrid& block = *Editor().CopyData.Layers[1];
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(block.Get(x, y), Editor().Layer(1)->GetTile(x, y));
  }

  Editor().SetSelectionRectangle({20, 20, 3, 3});
  Editor().CopySelection();
  // Nothing lies inside the map, so the earlier block is thrown away and not kept for pasting,
  // while the selection stays where it was.
  EXPECT_TRUE(Editor().CopyData.Layers.empty());
  EXPECT_EQ(Editor().CopyData.Width, 0);
  EXPECT_EQ(Editor().SelectionRectangle, Rectangle(20, 20, 3, 3));
}

TEST_F(TileLevelEditorTest, CutIsOneUndoableAction) {
  Editor().CreateLevel(10, 10);
  Fill();
  const auto before = Cells();
  Editor().SetSelectionRectangle({2, 3, 3, 2});
  Editor().CutSelection();
  for (const auto& layer : Editor().GetEditLayers()) {
    for (int y = 3; y < 5; ++y) {
      for (int x = 2; x < 5; ++x) EXPECT_EQ(layer->GetTile(x, y), 0);
    }
    EXPECT_NE(layer->GetTile(1, 3), 0);
  }
  std::size_t entries = 0;
  Editor().GetUndoHistory()->Transform([&](TileUndoEntry&) { ++entries; });
  // There is one entry for each cell and layer, 3 × 2 × 4 = 24, all in a single group, which is
  // why one Undo is enough.
  EXPECT_EQ(entries, 6u * 4u);
  ASSERT_TRUE(Editor().GetUndoHistory()->Undo());
  EXPECT_EQ(Cells(), before);
  EXPECT_EQ(Editor().GetUndoHistory()->GetUndoCount(), 0u);
}

TEST_F(TileLevelEditorTest, PasteKeepsOrOverwritesUnderEmptyCells) {
  for (const bool overwriteAll : {false, true}) {
    Editor().CreateLevel(10, 10);
    Fill();
    // A 2 × 1 block whose right cell is empty.
    Editor().Layer(0)->SetTile(0, 0, 6);
    Editor().Layer(0)->SetTile(1, 0, 0);
    Editor().SetSelectionRectangle({0, 0, 2, 1});
    Editor().CopySelection();
    const std::uint8_t under = Editor().Layer(0)->GetTile(6, 5);
    ASSERT_NE(under, 0);
    // The empty right half of the block lands on (6, 5), where the pattern holds 1 + (6 + 15) % 7
    // = 1. Only with overwriting on does the empty cell replace it.
    Editor().AnchorPaste(5, 5, overwriteAll);
    EXPECT_EQ(Editor().Layer(0)->GetTile(5, 5), 6);
    EXPECT_EQ(Editor().Layer(0)->GetTile(6, 5), overwriteAll ? 0 : under) << overwriteAll;
  }
}

TEST_F(TileLevelEditorTest, PasteAcrossTheEdgeChangesOnlyCellsInside) {
  Editor().CreateLevel(10, 10);
  Fill();
  Editor().SetSelectionRectangle({0, 0, 4, 4});
  Editor().CopySelection();
  auto expected = Cells();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    for (int y = 0; y < 2; ++y) {
      // A 4 × 4 block placed at (8, 8) of a 10 × 10 map has only its first 2 × 2 cells inside.
      // They are read from the opposite corner, so no cell read has been overwritten before.
      for (int x = 0; x < 2; ++x) expected[i].Set(8 + x, 8 + y, expected[i].Get(x, y));
    }
  }
  const auto before = Cells();
  Editor().AnchorPaste(8, 8, true);
  EXPECT_EQ(Cells(), expected);
  std::size_t entries = 0;
  Editor().GetUndoHistory()->Transform([&](TileUndoEntry&) { ++entries; });
  // Cells outside the map leave no entries: four cells in each of four layers make 16.
  EXPECT_EQ(entries, 4u * 4u);
  Editor().GetUndoHistory()->Undo();
  EXPECT_EQ(Cells(), before);
  Editor().GetUndoHistory()->Redo();
  EXPECT_EQ(Cells(), expected);
}

TEST_F(TileLevelEditorTest, PastingAnEmptyBufferKeepsTheRedoList) {
  Editor().CreateLevel(10, 10);
  Editor().GetUndoHistory()->BeginUndo();
  // The entry carries the tile from before the edit, so it has to match the empty cell that
  // SetTile is about to change.
  Editor().GetUndoHistory()->AddUndo({0, 1, 1, 1, 0});
  Editor().Layer(0)->SetTile(1, 1, 4);
  Editor().GetUndoHistory()->Undo();
  Editor().SetSelectionRectangle({40, 40, 2, 2});
  Editor().CopySelection();
  // Pasting nothing must not open an undo group, since a new action would drop the redo list that
  // the next check needs.
  EXPECT_NO_THROW(Editor().AnchorPaste());
  EXPECT_TRUE(Editor().GetUndoHistory()->Redo());
  EXPECT_EQ(Editor().Layer(0)->GetTile(1, 1), 4);
}

TEST_F(TileLevelEditorTest, UndoEntriesCoverRuns) {
  Editor().CreateLevel(10, 10);
  Fill();
  const TileUndoEntry run{2, 3, 6, 4, 9};
  const TileUndoEntry inverse = Editor().CreateUndo(run);
  // An entry has one tile for its whole run, and the inverse takes it from the first cell, so it
  // restores a run exactly only where its cells were equal.
  EXPECT_EQ(inverse.Tile, Editor().Layer(2)->GetTile(3, 4));
  Editor().DoUndo(run);
  for (int x = 0; x < 10; ++x) {
    // The pattern stops at 7, so 9 can only come from the run, whose first and last columns are
    // both included.
    EXPECT_EQ(Editor().Layer(2)->GetTile(x, 4) == 9, x >= 3 && x <= 6) << x;
  }
  // A backward run changes nothing; a bad layer fails.
  const auto before = Cells();
  Editor().DoRedo({2, 6, 3, 4, 1});
  EXPECT_EQ(Cells(), before);
  EXPECT_THROW(Editor().DoUndo({7, 0, 0, 0, 1}), std::out_of_range);
  EXPECT_THROW(Editor().DoUndo({0, 0, 0, 40, 1}), std::out_of_range);
}

TEST_F(TileLevelEditorTest, LeavingKeepsASavedLevelClean) {
  Editor().SetDrawTile(2);
  Tap(CellCenter(20, 10));
  ASSERT_TRUE(Editor().IsDirty());
  Editor().Save();
  EXPECT_FALSE(Editor().IsDirty());
  TapButton("Leave");
  TapButton("Edit");
  // Leaving discards the history, so the clean state must not be judged against entries that are
  // gone.
  EXPECT_FALSE(Editor().IsDirty());
  EXPECT_EQ(Editor().Layer(0)->GetTile(20, 10), 2);
  // The history went with the stop.
  EXPECT_FALSE(Editor().GetUndoHistory()->Undo());
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST_F(TileLevelEditorTest, TheContextConstructorMakesOnlyTheContext) {
  TileLevelEditor* const current = TileLevelEditor::Instance;
  const auto context = std::make_shared<TileContext>();
  const auto bare = std::make_shared<TileLevelEditor>(context);
  // Building this editor must not take over the shared instance pointer, which the running game's
  // editor still holds.
  EXPECT_EQ(TileLevelEditor::Instance, current);
  EXPECT_EQ(bare->TileContext, context);
  EXPECT_EQ(bare->Scene, nullptr);
  EXPECT_EQ(bare->GetUndoHistory(), nullptr);
  EXPECT_FALSE(bare->IsDirty());
  context->TileSize = 8;
  context->NumTilesX = context->NumTilesY = 2;
  bare->SetSelectionRectangle({0, 0, 1, 1});
  EXPECT_NO_THROW(bare->CopySelection());
  // Copying needs only the context, but a cut has to record undo entries, and without a history it
  // fails.
  EXPECT_THROW(bare->CutSelection(), std::logic_error);
}

}  // namespace
}  // namespace Testing
