/*
 * Checks that the editor's history steps back and forth through edits without losing or inventing
 * blocks. Taps, fills, cuts and anchored pastes each add a step; undo and redo move along them,
 * and a new edit drops the steps ahead. The tests compare block contents and, at the end of longer
 * runs, the mesh built up by successive edits with one made from scratch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editor/screen/Ravadove.h"
#include "support/editor/EditorFixture.h"
#include "support/voxel/PlainMesher.h"
#include "voxel/BlockModel.h"

namespace Testing {
namespace {

using Quendra::BlockGrid;
using Quendra::Cell;

class UndoTest : public EditorFixture {
 protected:
  void SetUp() override {
    StartEditor();
    NewModel({8, 8, 8});
  }
  /// The mesh that the edits have left, against one built afresh.
  void ExpectMeshIsCurrent() {
    // Pending changes must be worked into the mesh before its quads are read. Both sides are
    // sorted by place, so the order in which quads were built doesn't count.
    Quendra::BlockModel& model = GetModel();
    model.UpdateDirtyBlocks();
    EXPECT_EQ(SortedByPlace(VisibleQuads(*model.GetMeshBuilder())),
              SortedByPlace(PlainQuads(model, Carvex::Workspace::GetStockSun())));
  }
};

TEST_F(UndoTest, UndoesAndRedoesTapsInTurn) {
  TapAlone(FloorPoint(1, 1));
  TapAlone(FloorPoint(5, 5));
  ASSERT_EQ(CountBlocks(), 2);

  TapButton("Undo");
  EXPECT_EQ(GetInfoText(), "Undo");
  EXPECT_EQ(GetModel().GetBlock({5, 0, 5}), 0);
  EXPECT_EQ(GetModel().GetBlock({1, 0, 1}), 1);
  TapButton("Undo");
  EXPECT_EQ(CountBlocks(), 0);
  TapButton("Undo");
  // Undoing past the start reports it and leaves both steps ready to be redone.
  EXPECT_EQ(GetInfoText(), "Nothing to Undo");

  TapButton("Redo");
  EXPECT_EQ(GetInfoText(), "Redo");
  EXPECT_EQ(GetModel().GetBlock({1, 0, 1}), 1);
  EXPECT_EQ(CountBlocks(), 1);
  TapButton("Redo");
  EXPECT_EQ(CountBlocks(), 2);
  TapButton("Redo");
  EXPECT_EQ(GetInfoText(), "Nothing to Redo");
  ExpectMeshIsCurrent();
}

TEST_F(UndoTest, ANewEditDropsWhatCouldBeRedone) {
  TapAlone(FloorPoint(1, 1));
  TapButton("Undo");
  // A fill on a block that already has the colour changes nothing, but is an edit.
  SetBlock({3, 0, 3}, 1);
  TapButton("ToolModeFill");
  TapAlone(ScreenPointOf(Cell{3, 0, 3}));
  TapButton("Redo");
  EXPECT_EQ(GetInfoText(), "Nothing to Redo");
  EXPECT_EQ(GetModel().GetBlock({1, 0, 1}), 0);
}

TEST_F(UndoTest, UndoingEveryStepGivesBackEachEarlierModel) {
  // Small and large edits of each kind, and an undo right after a pending write.
  std::vector<BlockGrid> states{GetModel().Blocks};
  // states[i] holds the blocks after i edits, with the starting model at index 0.
  const auto keep = [&] { states.push_back(GetModel().Blocks); };

  TapAlone(FloorPoint(2, 2));
  keep();
  TapButton("ToolModeSelection");
  GetWorkspace().SetSelectionStart({0, 0, 0});
  GetWorkspace().SetCursor({7, 3, 7});
  GetWorkspace().Selecting = true;
  PressAction("SelectionFillSphere");
  keep();
  GetWorkspace().SetSelectionStart({1, 1, 1});
  GetWorkspace().SetCursor({6, 6, 6});
  GetWorkspace().Selecting = true;
  TapButton("SelectionCut");
  keep();
  GetWorkspace().SetCursor({3, 4, 0});
  TapButton("Paste");
  TapButton("SelectionAnchor");
  keep();
  TapButton("ToolModeDraw");
  SelectColor(2);
  TapButton("ToolModeFill");
  TapAlone(ScreenPointOf(Cell{3, 7, 2}));
  keep();
  // The last fill must really change blocks, or its undo would prove nothing.
  ASSERT_NE(states[4], states[5]);

  // The last state is the present one, so the walk starts one before it: with six states, i runs
  // from 4 to 0. The signed index lets the loop end at -1.
  for (int i = static_cast<int>(states.size()) - 2; i >= 0; --i) {
    TapButton("Undo");
    EXPECT_EQ(GetModel().Blocks, states[i]) << "after undoing step " << i + 1;
  }
  ExpectMeshIsCurrent();
  for (std::size_t i = 1; i < states.size(); ++i) {
    TapButton("Redo");
    EXPECT_EQ(GetModel().Blocks, states[i]) << "after redoing step " << i;
  }
  ExpectMeshIsCurrent();
}

}  // namespace
}  // namespace Testing
