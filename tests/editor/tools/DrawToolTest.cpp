#include <gtest/gtest.h>

#include "editor/screen/Ravadove.h"
#include "support/editor/EditorFixture.h"
#include "voxel/BlockModel.h"

namespace Testing {
namespace {

using Quendra::Cell;

class DrawToolTest : public EditorFixture {
 protected:
  void SetUp() override {
    StartEditor();
    NewModel({8, 8, 8});
  }
};

TEST_F(DrawToolTest, AddsAgainstTheTouchedFaceOrOnTheFloor) {
  TapAlone(FloorPoint(2, 3));
  TapAlone(TopOf({2, 0, 3}));
  TapAlone(ScreenPointOf({2, 1, 3}, {-1, 0, 0}));

  EXPECT_EQ(BlockAt({2, 0, 3}), 1);
  EXPECT_EQ(BlockAt({2, 1, 3}), 1);
  EXPECT_EQ(BlockAt({1, 1, 3}), 1);
  EXPECT_EQ(CountBlocks(), 3);
  EXPECT_EQ(GetWorkspace().GetCursor(), (Cell{1, 1, 3}));
}

TEST_F(DrawToolTest, AddsNothingOutsideTheGrid) {
  SetBlock({4, 7, 4}, 2);
  TapAlone(TopOf({4, 7, 4}));
  // Ground beyond the model's far corner, seen past the model.
  Tap(ScreenPointOf(Kelvane::Vector3(12, 0, 12)));
  EXPECT_EQ(CountBlocks(), 1);
}

TEST_F(DrawToolTest, DraggingAddsOrDeletesABox) {
  Drag(FloorPoint(1, 1), FloorPoint(3, 2));
  EXPECT_EQ(CountBlocks(), 3 * 2);
  for (const Cell cell : {Cell{1, 0, 1}, Cell{3, 0, 2}, Cell{2, 0, 1}}) EXPECT_EQ(BlockAt(cell), 1);
  EXPECT_FALSE(GetWorkspace().Selecting);

  SetBlocks({0, 0, 0}, {7, 0, 7}, 1);
  TapButton("DrawModeDelete");
  Drag(TopOf({2, 0, 2}), TopOf({4, 0, 5}));
  EXPECT_EQ(CountBlocks(), 64 - 3 * 4);
  EXPECT_EQ(BlockAt({3, 0, 3}), 0);
  EXPECT_EQ(BlockAt({5, 0, 3}), 1);
}

/// The box grows from the cell that the drag first reaches. The touched cell only holds the
/// cursor until the finger moves on, so a finger that jumps a cell at once leaves it out.
TEST_F(DrawToolTest, TheBoxStartsWhereTheDragFirstReaches) {
  TouchDown(FloorPoint(1, 1));
  TouchMove(FloorPoint(2, 1));
  EXPECT_EQ(GetWorkspace().GetSelectionStart(), (Cell{2, 0, 1}));
  EXPECT_EQ(GetWorkspace().GetCursor(), (Cell{1, 0, 1}));
  TouchMove(FloorPoint(4, 1));
  EXPECT_EQ(GetWorkspace().GetCursor(), (Cell{4, 0, 1}));
  TouchUp(FloorPoint(4, 1));
  Settle();
  EXPECT_EQ(CountBlocks(), 3);
  EXPECT_EQ(BlockAt({1, 0, 1}), 0);
  for (const Cell cell : {Cell{2, 0, 1}, Cell{4, 0, 1}}) EXPECT_EQ(BlockAt(cell), 1);

  // A drag of one step spans the touched cell and the one reached; the cursor stays where it
  // landed.
  TapButton("DrawModeDelete");
  TouchDown(TopOf({4, 0, 1}));
  TouchMove(TopOf({3, 0, 1}));
  TouchUp(TopOf({3, 0, 1}));
  Settle();
  EXPECT_EQ(CountBlocks(), 1);
  EXPECT_EQ(BlockAt({2, 0, 1}), 1);
  EXPECT_EQ(GetWorkspace().GetCursor(), (Cell{4, 0, 1}));

  // A touch that lands beside the model picks no cell, so both corners start where the drag first
  // reaches, and not at the cursor of before.
  TapButton("DrawModeAdd");
  TouchDown(ScreenPointOf(Kelvane::Vector3(12, 0, 12)));
  TouchMove(FloorPoint(5, 5));
  EXPECT_EQ(GetWorkspace().GetSelectionStart(), (Cell{5, 0, 5}));
  EXPECT_EQ(GetWorkspace().GetCursor(), (Cell{5, 0, 5}));
  TouchUp(FloorPoint(5, 5));
  Settle();
  EXPECT_EQ(CountBlocks(), 2);
  EXPECT_EQ(BlockAt({5, 0, 5}), 1);
}

TEST_F(DrawToolTest, ASecondFingerCancelsTheBox) {
  const Vector2 from = FloorPoint(1, 1);
  const Vector2 to = FloorPoint(5, 5);
  TouchDown(from);
  for (int i = 1; i <= 6; ++i) TouchMove(from + (to - from) * (i / 6.0f));
  TouchDown(to + Vector2(0, 40), 1);
  TouchUp(to + Vector2(0, 40), 1);
  TouchUp(to);
  Settle();
  EXPECT_EQ(CountBlocks(), 0);
  EXPECT_FALSE(GetWorkspace().Selecting);
}

TEST_F(DrawToolTest, DeletesTheTouchedBlock) {
  SetBlocks({0, 0, 0}, {3, 1, 3}, 1);
  TapButton("DrawModeDelete");
  Tap(TopOf({2, 1, 2}));
  EXPECT_EQ(BlockAt({2, 1, 2}), 0);
  EXPECT_EQ(CountBlocks(), 31);
}

TEST_F(DrawToolTest, PaintsTouchedBlocksOnly) {
  SetBlocks({0, 0, 0}, {7, 0, 7}, 1);
  SelectColor(2);
  TapButton("DrawModePaint");
  TapAlone(TopOf({6, 0, 6}));
  Drag(TopOf({1, 0, 1}), TopOf({5, 0, 1}), 20);

  EXPECT_EQ(BlockAt({6, 0, 6}), 3);
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(BlockAt({x, 0, 1}), 3) << x;
  EXPECT_EQ(BlockAt({1, 0, 2}), 1);
  EXPECT_EQ(CountBlocks(), 64);
  // A stroke is one step.
  PressAction("Undo");
  EXPECT_EQ(BlockAt({3, 0, 1}), 1);
  EXPECT_EQ(BlockAt({6, 0, 6}), 3);
}

TEST_F(DrawToolTest, AStrokeThatJumpsStopsPainting) {
  SetBlocks({0, 0, 1}, {7, 0, 1}, 1);
  SetBlocks({0, 0, 7}, {7, 0, 7}, 1);
  SelectColor(2);
  TapButton("DrawModePaint");
  // Across the empty floor to the other row, six cells on.
  Drag(TopOf({1, 0, 1}), TopOf({1, 0, 7}), 20);
  EXPECT_EQ(BlockAt({1, 0, 1}), 3);
  EXPECT_EQ(BlockAt({1, 0, 7}), 1);

  Drag(TopOf({1, 0, 7}), TopOf({4, 0, 7}), 20);
  EXPECT_EQ(BlockAt({1, 0, 7}), 3);
  EXPECT_EQ(BlockAt({4, 0, 7}), 3);
}

TEST_F(DrawToolTest, FillRecoloursTheJoinedBlocksOfOneColour) {
  SetBlocks({0, 0, 0}, {2, 0, 2}, 1);
  SetBlocks({2, 1, 2}, {2, 3, 2}, 1);
  SetBlock({1, 0, 1}, 2);
  SetBlocks({5, 0, 5}, {6, 0, 6}, 1);  // apart from the rest
  SelectColor(3);
  TapButton("ToolModeFill");
  Tap(TopOf({0, 0, 0}));

  EXPECT_EQ(BlockAt({0, 0, 0}), 4);
  EXPECT_EQ(BlockAt({2, 3, 2}), 4);
  EXPECT_EQ(BlockAt({1, 0, 1}), 2);
  EXPECT_EQ(BlockAt({5, 0, 5}), 1);

  // The do-it button fills from the cursor, which the tap has left on the touched block.
  GetWorkspace().SetCursor({6, 0, 6});
  SelectColor(4);
  PressAction("ToolMainAction");
  EXPECT_EQ(BlockAt({5, 0, 5}), 5);
  EXPECT_EQ(BlockAt({0, 0, 0}), 4);
}

TEST_F(DrawToolTest, ToggleModeMovesTheCursorAndFlipsTheBlockThere) {
  SetBlock({3, 0, 3}, 2);
  TapButton("DrawModeSelect");
  TapAlone(TopOf({3, 0, 3}));
  EXPECT_EQ(GetWorkspace().GetCursor(), (Cell{3, 0, 3}));
  EXPECT_EQ(BlockAt({3, 0, 3}), 2);

  PressAction("ToolMainAction");
  EXPECT_EQ(BlockAt({3, 0, 3}), 0);
  PressAction("ToolMainAction");
  EXPECT_EQ(BlockAt({3, 0, 3}), 1);
}

TEST_F(DrawToolTest, TheDoItButtonAddsAndDeletesAtTheCursor) {
  GetWorkspace().SetCursor({2, 0, 2});
  PressAction("ToolMainAction");
  EXPECT_EQ(BlockAt({2, 0, 2}), 1);
  TapButton("DrawModeDelete");
  PressAction("ToolMainAction");
  EXPECT_EQ(CountBlocks(), 0);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

class ModelChangeMidTouchTest : public EditorFixture,
                                public testing::WithParamInterface<const char*> {};

/// A touch that began on a larger model ends on a smaller one. A write outside the grid would be
/// logged as an error, which fails the test.
TEST_P(ModelChangeMidTouchTest, ABoxFromTheOldModelIsNotWritten) {
  StartEditor();
  NewModel({16, 16, 16});
  TapButton(GetParam());
  const Vector2 from = FloorPoint(14, 14);
  const Vector2 to = FloorPoint(12, 10);
  TouchDown(from);
  for (int i = 1; i <= 6; ++i) TouchMove(from + (to - from) * (i / 6.0f));

  GetEditor().NewModel({4, 4, 4}, /*useExistingPalette=*/true, /*dontResetAutoSave=*/true);
  TouchMove(to + Vector2(5, 5));
  TouchUp(to + Vector2(5, 5));
  Settle();
  EXPECT_EQ(GetModel().GetSize(), (Quendra::Cell{4, 4, 4}));
  const Quendra::Cell cursor = GetWorkspace().GetCursor();
  EXPECT_TRUE(GetModel().IsInBounds(cursor));
  EXPECT_TRUE(GetModel().IsInBounds(GetWorkspace().GetSelectionStart()));
}

INSTANTIATE_TEST_SUITE_P(Tools, ModelChangeMidTouchTest,
                         testing::Values("DrawModeAdd", "DrawModeDelete", "ToolModeSelection"));

}  // namespace
}  // namespace Testing
