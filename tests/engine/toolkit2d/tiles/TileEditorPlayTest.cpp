/*
 * Plays the sample tile editor through its own buttons, taps and drags, then reads the layers,
 * selection and mini map to see what happened. One test follows a whole session: paint, cut,
 * paste, undo, resize, mark triggers, save, load, leave and return. The other feeds Load a series
 * of bad files and expects the level to stay as it was. Cells takes snapshots of all layers, which
 * is how undo, redo and load are compared. Steps build on each other, so the chosen tool, tile and
 * layer carry over.
 */
#include <gtest/gtest.h>

#include "TileGame.h"
#include "engine/core/scene/KelPixelScene.h"
#include "engine/draw/KelImage.h"
#include "engine/storage/Stream.h"
#include "engine/toolkit2d/tiles/NewResizeLevelPopup.h"
#include "engine/toolkit2d/tiles/TileContext.h"
#include "engine/toolkit2d/tiles/TileLayer.h"
#include "engine/toolkit2d/tiles/TileMiniMap.h"
#include "engine/toolkit2d/tiles/TileSelector.h"
#include "engine/toolkit2d/tiles/TileSet.h"
#include "engine/ui/values/LeftRightValueEditor.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/util/KelUtil.h"

namespace Testing {
namespace {

using namespace Kelvane;

class TileEditorPlayTest : public TileEditorFixture {
 protected:
  std::uint8_t Ground(int x, int y) const { return Editor().Layer(0)->GetTile(x, y); }

  /// Opens the selector, picks the tile at that column and row, and closes it again.
  void PickTile(int column, int row) {
    // The last image element of the closed selector is the one that opens it.
    Tap(*FindAll<ImageElement>(Editor().TileSelector).back());
    const auto area = Find<TileSelectionArea>();
    const auto& selector = *Editor().TileSelector;
    const float cell = selector.GetScale() * static_cast<float>(selector.TileSize);
    // Adding half a cell aims at the middle of the tile, away from the borders with its
    // neighbours.
    const Vector2 point =
        area->ContentLayout.Offset + Vector2((static_cast<float>(column) + 0.5f) * cell,
                                             (static_cast<float>(row) + 0.5f) * cell);
    Tap(point);
    Tap(point);
    // A failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_TRUE(selector.IsMinimized());
  }

  // The editor paints only the cell under each touch, so the drag has to report a touch in every
  // cell between its ends.
  void PaintRow(int fromX, int toX, int y) { Drag(CellCenter(fromX, y), CellCenter(toX, y), 12); }

  // Writes to the same save file that the editor's Load button reads.
  void WriteLevelFile(const std::string& text) {
    const auto stream = GetGame().OpenSaveFile(SampleTileEditor::LevelFile, false, true);
    stream->Write(text);
    stream->Close();
  }
};

TEST_F(TileEditorPlayTest, PlaysThroughALevel) {
  // Paint two rows of one tile and one row of another.
  PickTile(3, 0);
  PaintRow(20, 24, 10);
  PaintRow(20, 24, 11);
  PickTile(5, 1);
  PaintRow(20, 24, 12);
  for (int x = 20; x <= 24; ++x) {
    // A cell stores the tile's index plus one, as 0 means empty. Column 3 of row 0 is stored as 4,
    // and column 5 of row 1 in a set 16 wide as 5 + 16 + 1 = 22.
    ASSERT_EQ(Ground(x, 10), 4) << x;
    ASSERT_EQ(Ground(x, 12), 5 + 16 + 1) << x;
  }
  EXPECT_TRUE(Editor().IsDirty());

  // Cut a 3 × 3 block out of the painted area.
  TapButton("Select");
  Drag(CellCenter(21, 10), CellCenter(23, 12));
  EXPECT_EQ(Editor().SelectionRectangle, Rectangle(21, 10, 3, 3));
  TapButton("Cut");
  for (int x = 21; x <= 23; ++x) EXPECT_EQ(Ground(x, 11), 0) << x;
  EXPECT_EQ(Ground(20, 11), 4);
  const auto afterCut = Cells();

  // Paste it over the bottom-right corner, where only 2 × 2 cells fit.
  TapButton("Paste");
  Tap(CellCenter(46, 30));
  // The level is 48 × 32, so a 3 × 3 block at (46, 30) keeps columns 46 and 47 and rows 30 and 31.
  // Its third row and column fall outside.
  const auto afterPaste = Cells();
  EXPECT_EQ(Ground(46, 30), 4);
  EXPECT_EQ(Ground(47, 31), 4);
  EXPECT_EQ(Ground(46, 29), 0);
  SaveScreenshot("tile-editor-pasted");

  TapButton("Undo");
  EXPECT_EQ(Cells(), afterCut);
  TapButton("Redo");
  EXPECT_EQ(Cells(), afterPaste);
  // The first undo takes back the paste, the second the cut.
  TapButton("Undo");
  TapButton("Undo");
  EXPECT_EQ(Ground(22, 11), 4) << "the cut is undone too";
  TapButton("Redo");
  TapButton("Redo");
  EXPECT_EQ(Cells(), afterPaste);

  // Shrink the level, which keeps the painted cells and drops the pasted corner.
  TapButton("Resize");
  const auto popup = Find<NewResizeLevelPopup>();
  ASSERT_NE(popup, nullptr);
  popup->GetWidthEditor()->SetValue(40);
  popup->GetHeightEditor()->SetValue(24);
  // This tap confirms the popup; the sizes checked next have changed only after it.
  TapButton("Resize");
  ASSERT_EQ(Editor().TileContext->NumTilesX, 40);
  ASSERT_EQ(Editor().TileContext->NumTilesY, 24);
  EXPECT_EQ(Ground(20, 10), 4);
  // The map image has one pixel per cell, so it shrinks with the level.
  EXPECT_EQ(Editor().MiniMap->MapImage->Width, 40);
  EXPECT_TRUE(Editor().IsDirty());

  // Mark a door on the trigger layer, whose set shows each trigger's name.
  TapButton("Paint");
  // Each tap moves on one layer, from ground over walls to triggers.
  TapButton("Layer");
  TapButton("Layer");
  ASSERT_EQ(Editor().GetEditLayer()->LayerType, ETileLayerType::Trigger);
  PickTile(1, 0);
  PaintRow(10, 11, 6);
  EXPECT_EQ(Editor().Layer(2)->GetTile(10, 6), 2);
  SaveScreenshot("tile-editor-triggers");

  TapButton("Save");
  EXPECT_FALSE(Editor().IsDirty());
  const auto saved = Cells();
  // An unsaved change after saving, which Load must throw away for the cells to match again.
  PaintRow(15, 16, 5);
  EXPECT_TRUE(Editor().IsDirty());
  TapButton("Load");
  EXPECT_EQ(Cells(), saved);
  EXPECT_FALSE(Editor().IsDirty());
  EXPECT_EQ(Editor().TileContext->NumTilesX, 40);
  EXPECT_EQ(Editor().Layer(2)->GetTile(11, 6), 2);

  TapButton("Leave");
  EXPECT_TRUE(HasButton("Edit"));
  TapButton("Edit");
  // The level outlives the trip to the title and back, without being saved or loaded again.
  EXPECT_EQ(Cells(), saved);
  EXPECT_FALSE(Editor().IsDirty());
  ASSERT_NE(Editor().MiniMap->MapImage, nullptr);
  // The cell holds 4, which is tile index 3, so the pixel shows that tile's colour.
  EXPECT_EQ(Editor().MiniMap->MapImage->GetPixel(20, 10),
            Editor().Layer(0)->TileSet->TileColors[3]);
  SaveScreenshot("tile-editor-back");
}

TEST_F(TileEditorPlayTest, ABadLevelFileLeavesTheLevelAlone) {
  PaintRow(20, 22, 10);
  const auto before = Cells();
  const auto level = [](const std::string& context, const std::string& data) {
    return "<TileLevel><TileContext><TileSize>8</TileSize><Scale>2</Scale>" + context +
           "</TileContext><TileLayers><TileLayer><Name>Ground</Name><TileData>" + data +
           "</TileData><LayerType>Decoration</LayerType></TileLayer></TileLayers></TileLevel>";
  };
  // A dozen bytes a layer, each of a 4096 x 4096 map.
  const auto emptyLayers = [](int count) {
    // Ten such layers already ask for 10 * 4096 * 4096 = 167,772,160 cells from a very short text.
    std::string text =
        "<TileLevel><TileContext><TileSize>8</TileSize><NumTilesX>4096</NumTilesX>"
        "<NumTilesY>4096</NumTilesY></TileContext><TileLayers>";
    for (int i = 0; i < count; ++i) text += "<TileLayer/>";
    return text + "</TileLayers></TileLevel>";
  };
  const std::string size = "<NumTilesX>2</NumTilesX><NumTilesY>2</NumTilesY>";
  // The texts fail in different ways: many huge layers, a zero or negative size, tile data that
  // does not load for a 2 × 2 level, and XML that breaks off.
  for (const std::string& text :
       {emptyLayers(10), emptyLayers(400),
        level("<NumTilesX>0</NumTilesX><NumTilesY>99999999</NumTilesY>", ""),
        level("<NumTilesX>-4</NumTilesX><NumTilesY>2</NumTilesY>", ""), level(size, "AQ=ID"),
        level(size, "AQI="), std::string("<TileLevel><Name>")}) {
    WriteLevelFile(text);
    TapButton("Load");
    const std::string shown = KelUtil::TruncateString(text, 120);
    EXPECT_EQ(Editor().GetPopupCount(), 1) << shown;
    EXPECT_EQ(Cells(), before) << shown;
    EXPECT_EQ(Editor().TileContext->NumTilesX, 48);
    // The editor ignores its buttons while a popup is open, so without this the next Load tap
    // would do nothing.
    Editor().CloseAllPopups();
    Settle();
  }
}

}  // namespace
}  // namespace Testing
