/*
 * Exercises the selection tool from marking a box to filling, painting, cutting, copying, pasting
 * and undoing. A start corner and the cursor span the box; copying or cutting it yields a
 * clipboard model, which floats in the workspace after a paste until anchoring writes it into the
 * model. Later tests turn and mirror that clipboard, follow its materials and slide box faces by
 * touch. The tests share the fixture's editor, so the tool mode, the chosen colour and a pending
 * selection carry over from one step to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/screen/Ravadove.h"
#include "support/editor/EditorFixture.h"
#include "voxel/BlockModel.h"

namespace Testing {
namespace {

using Quendra::Cell;

class SelectToolTest : public EditorFixture {
 protected:
  void SetUp() override {
    StartEditor();
    NewModel({8, 8, 8});
    TapButton("ToolModeSelection");
  }

  /// As the cursor keys would leave it: from `start` to `end`.
  void Select(Cell start, Cell end) {
    // The main action starts a selection at the cursor, and moving the cursor then stretches it.
    // It also ends a selection under way, so call this with none pending. Both corners are part of
    // the box.
    Carvex::Workspace& workspace = GetWorkspace();
    workspace.SetCursor(start);
    PressAction("ToolMainAction");
    workspace.SetCursor(end);
    Settle();
  }
  // A value of 0 is an empty cell; other values are palette colours counted from one.
  int CountIn(const Quendra::BlockModel& model) const {
    int count = 0;
    for (const std::uint8_t value : model.Blocks.Cells()) count += value != 0;
    return count;
  }
};

TEST_F(SelectToolTest, TapsAndTheSelectButtonMarkABox) {
  Tap(FloorPoint(1, 2));
  Wait(0.3f);
  PressAction("ToolMainAction");
  Tap(FloorPoint(4, 6));
  Wait(0.3f);

  ASSERT_TRUE(GetEditor().HaveSelection());
  EXPECT_EQ(GetWorkspace().GetSelection().Min, (Cell{1, 0, 2}));
  EXPECT_EQ(GetWorkspace().GetSelection().Max, (Cell{4, 0, 6}));
  // The corners are included: 1 to 4 is 4 cells, 0 to 0 is 1, and 2 to 6 is 5.
  EXPECT_TRUE(ShowsText("4x1x5"));

  // With a box already marked, the same action drops it.
  PressAction("ToolMainAction");
  EXPECT_FALSE(GetEditor().InSelection());
}

TEST_F(SelectToolTest, DraggingMarksABoxAndTheSwapButtonTradesItsCorners) {
  Drag(FloorPoint(6, 1), FloorPoint(2, 5), 20);
  ASSERT_TRUE(GetEditor().HaveSelection());
  // Start and cursor keep the direction of the drag, here falling on X and rising on Z, so the
  // swap shows on both axes.
  EXPECT_EQ(GetWorkspace().GetSelectionStart(), (Cell{6, 0, 1}));
  EXPECT_EQ(GetWorkspace().GetCursor(), (Cell{2, 0, 5}));

  PressAction("ToolMainAction2");
  EXPECT_EQ(GetWorkspace().GetSelectionStart(), (Cell{2, 0, 5}));
  EXPECT_EQ(GetWorkspace().GetCursor(), (Cell{6, 0, 1}));
  EXPECT_EQ(GetInfoText(), "Selection Corners Swapped");
}

TEST_F(SelectToolTest, AQuickOrStillDragSelectsNothing) {
  // Over in fewer than 100 ms: four frames.
  Flick(FloorPoint(1, 1), FloorPoint(6, 6), 4);
  EXPECT_FALSE(GetEditor().InSelection());
  // Slow, but within one cell.
  const Vector2 point = FloorPoint(3, 3);
  // The finger moves by two pixels and one, over twenty steps, so time alone must not start a
  // selection.
  Drag(point, point + Vector2(2, 1), 20);
  EXPECT_FALSE(GetEditor().InSelection());
}

TEST_F(SelectToolTest, SelectAllOnOneCellIsNoBox) {
  NewModel({1, 1, 1});
  TapButton("ToolModeSelection");
  PressAction("SelectAll");
  // A selection can be under way without being a box. One cell counts for InSelection, yet the
  // fill below refuses it.
  EXPECT_TRUE(GetEditor().InSelection());
  PressAction("SelectionFill");
  EXPECT_EQ(GetInfoText(), "No Selection");
  EXPECT_EQ(CountBlocks(), 0);
}

TEST_F(SelectToolTest, ASecondFingerDropsTheSelectionBeingDragged) {
  const Vector2 from = FloorPoint(1, 1);
  const Vector2 to = FloorPoint(5, 5);
  TouchDown(from);
  for (int i = 1; i <= 12; ++i) TouchMove(from + (to - from) * (i / 12.0f));
  // The drag must have begun a selection first, or the check at the end would pass without testing
  // anything.
  ASSERT_TRUE(GetEditor().InSelection());
  // Finger 1 comes down while finger 0 is still held. Lifting both must not bring the selection
  // back.
  TouchDown(to + Vector2(0, 60), 1);
  TouchMove(to + Vector2(0, 80), 1);
  TouchUp(to + Vector2(0, 80), 1);
  TouchUp(to);
  Settle();
  EXPECT_FALSE(GetEditor().InSelection());
}

// One fill command, the size of the box it gets, and the number of blocks it must leave.
struct ShapeCase {
  const char* Command;
  Cell Size;
  int Cells;
};

// The counts are those of the shapes drawn out on paper, layer by layer.
class ShapeFillTest : public SelectToolTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeFillTest, FillsTheShapeInTheSelection) {
  const ShapeCase& shape = GetParam();
  const Cell start{1, 0, 2};
  // The end corner is included, hence the minus one: size 3x2x4 from {1, 0, 2} ends at {3, 1, 5}.
  // The largest case, 6x6x6, ends at {6, 5, 7} and still fits the 8x8x8 model.
  Select(start, start + shape.Size - Cell{1, 1, 1});
  SelectColor(1);
  PressAction(shape.Command);

  EXPECT_EQ(CountBlocks(), shape.Cells);
  EXPECT_FALSE(GetEditor().InSelection());
  // Nothing outside the box.
  for (int x = 0; x < 8; ++x) {
    for (int z = 0; z < 8; ++z) {
      if (x < start.X || z < start.Z || x >= start.X + shape.Size.X ||
          z >= start.Z + shape.Size.Z) {
        EXPECT_EQ(BlockAt({x, 0, z}), 0);
      }
    }
  }
  PressAction("Undo");
  // A whole shape is one step in the history, however many blocks it wrote.
  EXPECT_EQ(CountBlocks(), 0);
}

// The full box is 3 * 2 * 4 = 24. The 3x3x3 shell lacks its centre, 27 - 1 = 26, and the outline
// lacks the six face centres too, leaving 20. A 5x5 disc loses four corners, 25 - 4 = 21, and its
// rim has five cells fewer, 16. The small sphere is 27 less eight corners. Hollowing the larger
// spheres removes 81 - 74 = 7 and 136 - 128 = 8 cells.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeFillTest,
                         testing::Values(ShapeCase{"SelectionFill", {3, 2, 4}, 24},
                                         ShapeCase{"SelectionFillEdges", {3, 3, 3}, 26},
                                         ShapeCase{"SelectionFillOutline", {3, 3, 3}, 20},
                                         ShapeCase{"SelectionFillOutline", {4, 1, 1}, 4},
                                         ShapeCase{"SelectionFillCylinder", {5, 2, 5}, 2 * 21},
                                         ShapeCase{"SelectionFillCylinderEdge", {5, 2, 5}, 2 * 16},
                                         ShapeCase{"SelectionFillCylinder", {4, 1, 4}, 12},
                                         ShapeCase{"SelectionFillCylinderEdge", {3, 1, 3}, 8},
                                         ShapeCase{"SelectionFillCone", {3, 3, 3}, 9 + 1 + 1},
                                         ShapeCase{"SelectionFillSphere", {3, 3, 3}, 19},
                                         ShapeCase{"SelectionFillSphere", {5, 5, 5}, 81},
                                         ShapeCase{"SelectionFillSphereEdge", {5, 5, 5}, 74},
                                         ShapeCase{"SelectionFillSphere", {6, 6, 6}, 136},
                                         ShapeCase{"SelectionFillSphereEdge", {6, 6, 6}, 128}),
                         [](const auto& info) {
                           // GoogleTest needs distinct names made of letters, digits and
                           // underscores. The command alone repeats, so the size is added, as in
                           // SelectionFillSphere_555. The digits run together, which stays
                           // readable while each side is below ten.
                           const Cell size = info.param.Size;
                           return std::string(info.param.Command) + "_" + std::to_string(size.X) +
                                  std::to_string(size.Y) + std::to_string(size.Z);
                         });

TEST_F(SelectToolTest, AConeLeavesTheTopOfAnEvenBoxEmpty) {
  Select({0, 0, 0}, {3, 3, 3});
  PressAction("SelectionFillCone");
  int top = 0;
  for (int x = 0; x < 4; ++x) {
    // Layer 3 is the top of the box. Four cells across leave no middle cell for a tip, unlike the
    // 3x3x3 cone, which ends in a single block.
    for (int z = 0; z < 4; ++z) top += BlockAt({x, 3, z}) != 0;
  }
  EXPECT_EQ(top, 0);
  // Without this, a command that filled nothing would pass as well.
  EXPECT_GT(CountBlocks(), 0);
}

TEST_F(SelectToolTest, PaintRecoloursOnlyTheBlocksInTheBox) {
  SetBlocks({0, 0, 0}, {7, 0, 7}, 1);
  SelectColor(2);
  // The box reaches up into the empty layer at height 1, to show that painting adds no blocks
  // there.
  Select({2, 0, 2}, {4, 1, 3});
  PressAction("SelectionPaint");
  // Colour index 2 is stored as 3, since 0 stands for an empty cell.
  EXPECT_EQ(BlockAt({3, 0, 3}), 3);
  EXPECT_EQ(BlockAt({5, 0, 3}), 1);
  EXPECT_EQ(BlockAt({3, 1, 3}), 0);
  EXPECT_EQ(CountBlocks(), 64);
}

TEST_F(SelectToolTest, BoxCommandsWithoutASelectionSaySo) {
  SetBlock({2, 0, 2}, 1);
  for (const char* command : {"SelectionFill", "SelectionCut", "SelectionPaint"}) {
    Select({2, 0, 2}, {2, 0, 2});  // one cell is no box
    PressAction(command);
    EXPECT_EQ(GetInfoText(), "No Selection") << command;
    // Ends the pending one-cell selection; otherwise the press inside the next Select would end it
    // instead of starting a new one.
    PressAction("ToolMainAction");
  }
  // Shape fills then do nothing at all.
  Select({2, 0, 2}, {2, 0, 2});
  PressAction("SelectionFillSphere");
  EXPECT_EQ(CountBlocks(), 1);
  EXPECT_EQ(BlockAt({2, 0, 2}), 1);
}

TEST_F(SelectToolTest, CutThenPasteMovesTheBlocks) {
  SetBlocks({0, 0, 0}, {1, 1, 0}, 2);
  SetBlock({2, 0, 0}, 3);
  // The box holds 4 + 1 blocks and one empty cell at {2, 1, 0}.
  Select({0, 0, 0}, {2, 1, 0});
  TapButton("SelectionCut");
  EXPECT_EQ(CountBlocks(), 0);
  EXPECT_EQ(GetInfoText(), "Selection Cut to Clipboard");
  ASSERT_NE(GetWorkspace().GetCopyModel(), nullptr);
  EXPECT_EQ(GetWorkspace().GetCopyModel()->GetSize(), (Cell{3, 2, 1}));

  GetWorkspace().SetCursor({4, 2, 5});
  TapButton("Paste");
  EXPECT_TRUE(GetWorkspace().IsPasting());
  EXPECT_EQ(CountBlocks(), 0);  // it floats until anchored
  TapButton("SelectionAnchor");
  EXPECT_FALSE(GetWorkspace().IsPasting());
  // The clipboard's lowest corner goes to the cursor and the rest keeps its offset: {0, 0, 0}
  // lands here, {1, 1, 0} at {5, 3, 5} and {2, 0, 0} at {6, 2, 5}.
  EXPECT_EQ(BlockAt({4, 2, 5}), 2);
  EXPECT_EQ(BlockAt({5, 3, 5}), 2);
  EXPECT_EQ(BlockAt({6, 2, 5}), 3);
  EXPECT_EQ(CountBlocks(), 5);

  // Undo takes back the paste, then the cut; the clipboard stays.
  PressAction("Undo");
  EXPECT_EQ(CountBlocks(), 0);
  PressAction("Undo");
  EXPECT_EQ(BlockAt({0, 1, 0}), 2);
  EXPECT_EQ(BlockAt({2, 0, 0}), 3);
  EXPECT_EQ(CountBlocks(), 5);
  EXPECT_NE(GetWorkspace().GetCopyModel(), nullptr);
}

TEST_F(SelectToolTest, CopyKeepsTheModelAndAPasteOverTheEdgeWritesOnlyInside) {
  SetBlocks({0, 0, 0}, {3, 0, 3}, 2);
  Select({0, 0, 0}, {3, 0, 3});
  TapButton("SelectionCopy");
  EXPECT_EQ(GetInfoText(), "Selection Copied to Clipboard");
  EXPECT_EQ(CountBlocks(), 16);

  GetWorkspace().SetCursor({6, 5, 6});
  TapButton("Paste");
  TapButton("SelectionAnchor");
  // The 4x1x4 patch would cover 6 to 9 on X and Z. The model ends at 7, so 2 * 2 blocks are
  // written.
  EXPECT_EQ(CountBlocks(), 16 + 4);
  EXPECT_EQ(BlockAt({7, 5, 7}), 2);

  PressAction("Undo");
  EXPECT_EQ(CountBlocks(), 16);
}

TEST_F(SelectToolTest, ACopyWiderThanTheClipboardIsRefused) {
  // On the handheld the clipboard is smaller than the model.
  Options.StoreName = "N3DS";
  // SetUp has already started an editor with the default options. Starting again applies the store
  // name, and the model and tool mode are then set up anew.
  StartEditor();
  const int limit = Carvex::Workspace::GetMaxClipModelSize();
  // The model has to hold limit + 1 cells, or no selection could be too wide for the clipboard.
  ASSERT_LT(limit, Carvex::Workspace::GetMaxModelSize());
  NewModel({limit + 1, 1, 1});
  TapButton("ToolModeSelection");
  // From 0 to limit is limit + 1 cells, exactly one too many.
  Select({0, 0, 0}, {limit, 0, 0});
  PressAction("SelectionCopy");
  EXPECT_EQ(GetWorkspace().GetCopyModel(), nullptr);
  EXPECT_TRUE(ShowsText("Cut/Copy dimensions cannot exceed " + std::to_string(limit) + "."));
  TapButton("Continue");

  // The selection stays for another try.
  ASSERT_TRUE(GetEditor().InSelection());
  // Moving the start to 1 leaves the cells 1 to limit, which is the widest copy allowed.
  GetWorkspace().SetSelectionStart({1, 0, 0});
  EXPECT_EQ(GetPopupCount(), 0);
  PressAction("SelectionCopy");
  ASSERT_NE(GetWorkspace().GetCopyModel(), nullptr);
  EXPECT_EQ(GetWorkspace().GetCopyModel()->GetXSize(), limit);
}

TEST_F(SelectToolTest, RotatingAndMirroringTurnTheClipboard) {
  // An L of three colours, 3 wide and 5 deep.
  SetBlocks({0, 0, 0}, {2, 0, 0}, 1);
  SetBlocks({0, 0, 1}, {0, 0, 4}, 2);
  // Together 3 + 4 + 1 = 8 blocks, the number counted again after anchoring.
  SetBlock({2, 0, 4}, 3);
  Select({0, 0, 0}, {2, 0, 4});
  TapButton("SelectionCopy");
  TapButton("Paste");
  // The reference is kept through all the turns and mirrors below, which change this same model in
  // place.
  const Quendra::BlockModel& clipboard = *GetWorkspace().GetCopyModel();
  const Quendra::BlockGrid original = clipboard.Blocks;

  TapButton("SelectionRotateRight");
  // A quarter turn about the vertical swaps X and Z, so 3x1x5 becomes 5x1x3.
  EXPECT_EQ(clipboard.GetSize(), (Cell{5, 1, 3}));
  EXPECT_NE(clipboard.Blocks, original);
  // Three more make four quarter turns, a full circle.
  for (int turn = 0; turn < 3; ++turn) TapButton("SelectionRotateRight");
  EXPECT_EQ(clipboard.Blocks, original);
  TapButton("SelectionRotateLeft");
  TapButton("SelectionRotateRight");
  EXPECT_EQ(clipboard.Blocks, original);

  TapButton("SelectionMirrorY");
  EXPECT_EQ(clipboard.Blocks, original);  // one layer thick
  TapButton("SelectionMirrorX");
  EXPECT_NE(clipboard.Blocks, original);
  // Mirroring twice on the same axis cancels out, which leaves the clipboard ready for the next
  // step.
  TapButton("SelectionMirrorX");
  EXPECT_EQ(clipboard.Blocks, original);

  TapButton("SelectionRotateRight");
  GetWorkspace().SetCursor({0, 2, 0});
  TapButton("ToolMainAction");  // brings the clipboard to the cursor
  TapButton("SelectionAnchor");
  // Eight blocks of the original stay on the floor and eight are pasted at height 2. The last turn
  // left the clipboard 5 by 3, the area counted below.
  EXPECT_EQ(CountBlocks(), 8 + 8);
  int placed = 0;
  for (int x = 0; x < 5; ++x) {
    for (int z = 0; z < 3; ++z) placed += BlockAt({x, 2, z}) != 0;
  }
  EXPECT_EQ(placed, 8);
}

TEST_F(SelectToolTest, MirroringIsLeftAndRightOnTheScreen) {
  // An L that differs under every mirror.
  SetBlocks({0, 0, 0}, {2, 0, 0}, 1);
  SetBlocks({0, 0, 1}, {0, 0, 2}, 2);
  Select({0, 0, 0}, {2, 0, 2});
  TapButton("SelectionCopy");
  TapButton("Paste");
  const Quendra::BlockModel& clipboard = *GetWorkspace().GetCopyModel();
  // The expected results are made on separate copies, before the buttons change the clipboard
  // itself.
  Quendra::BlockModel alongZ = clipboard.Copy(true);
  alongZ.MirrorZ();
  Quendra::BlockModel alongX = clipboard.Copy(true);
  alongX.MirrorX();
  // If both mirrors gave the same blocks, the checks below could not tell which axis was used.
  ASSERT_NE(alongX.Blocks, alongZ.Blocks);

  // Looking along x, right on the screen is along z.
  GetEditor().GetCameraDragArea().SetRotation(1.5f, 0.4f);
  Settle();
  TapButton("SelectionMirrorX");
  EXPECT_EQ(clipboard.Blocks, alongZ.Blocks);
  // Mirrors back, so that the second view starts from the same blocks as alongX did.
  TapButton("SelectionMirrorX");

  GetEditor().GetCameraDragArea().SetRotation(0.1f, 0.4f);
  Settle();
  TapButton("SelectionMirrorX");
  EXPECT_EQ(clipboard.Blocks, alongX.Blocks);
}

TEST_F(SelectToolTest, PasteWithoutAClipboardSaysSo) {
  TapButton("Paste");
  EXPECT_EQ(GetInfoText(), "No Data in Model Clipboard");
  EXPECT_FALSE(GetWorkspace().IsPasting());
}

TEST_F(SelectToolTest, AClipboardOfTheModelFollowsTheModelToANewListOfMaterials) {
  // Resetting the materials, or opening their list while there are none, gives the model a new
  // list after the copy. The pasted colour, which the model no longer uses with its material, must
  // take the model's material and not one from the list before.
  enum class ENewList { Reset, OpenedList };
  const auto openList = [this] { Choose({"ShowColorMenu", "Set/Edit Material"}); };
  // Backs out and makes sure that no popup is left over the editor before the test goes on.
  const auto closeMenu = [this] {
    PressAction("MenuBack");
    Settle();
    ASSERT_EQ(GetPopupCount(), 0);
  };
  for (const ENewList newList : {ENewList::Reset, ENewList::OpenedList}) {
    SCOPED_TRACE(newList == ENewList::Reset ? "reset" : "opened list");
    NewModel({8, 8, 8});
    // The tool mode outlives a new model, and Select relies on it in both passes.
    ASSERT_EQ(GetEditor().GetToolMode(), Carvex::EToolMode::Select);
    SetBlocks({0, 0, 0}, {1, 0, 0}, 3);
    SelectColor(2);
    if (newList == ENewList::Reset) {
      openList();
      TapButton("Glass Frosted");
      closeMenu();
      // The new name marks the list from before the reset, so a clipboard still tied to it can be
      // told from one using the fresh list.
      GetModel().Materials[8].Name = "Worn";  // as the material editor would write it
    }
    Select({0, 0, 0}, {1, 0, 0});
    TapButton("SelectionCopy");
    ASSERT_EQ(GetInfoText(), "Selection Copied to Clipboard");

    if (newList == ENewList::Reset) {
      PressAction("ResetMaterials");
      EXPECT_EQ(GetInfoText(), "Materials Reset");
    } else {
      // In this case the copy was made while the model had no materials. Opening the list creates
      // them, and the colour gets its material only after the copy.
      ASSERT_TRUE(GetModel().Materials.empty());
      openList();
      TapButton("Glass Frosted");
      closeMenu();
    }
    const Quendra::BlockModel* clipboard = GetWorkspace().GetCopyModel();
    ASSERT_NE(clipboard, nullptr);
    EXPECT_TRUE(clipboard->Materials.IsSharedWith(GetModel().Materials));

    // Deleting an unused colour gives the model arrays of its own; then its colour loses the
    // material, which the clipboard's colour keeps.
    SelectColor(0);
    Choose({"ShowColorMenu", "Delete Color"});
    // The blocks used colour index 2. Deleting the unused index 0 moves it down to 1, which is why
    // 1 is chosen here.
    SelectColor(1);
    openList();
    TapButton("No Material");
    closeMenu();
    ASSERT_EQ(GetModel().FindMaterial(GetModel().GetBlock({0, 0, 0})), nullptr);

    GetWorkspace().SetCursor({4, 2, 4});
    TapButton("Paste");
    TapButton("SelectionAnchor");
    ASSERT_FALSE(GetWorkspace().IsPasting());
    EXPECT_EQ(CountBlocks(), 4);
    const std::uint8_t pasted = BlockAt({4, 2, 4});
    ASSERT_NE(pasted, 0);
    EXPECT_EQ(BlockAt({5, 2, 4}), pasted);
    // Block value n uses palette entry n - 1. The pasted blocks have the same colour as the old
    // ones but a different value, since one has a material and the other none.
    EXPECT_EQ(GetModel().Palette[pasted - 1u], GetModel().GetBlockColor({0, 0, 0}));
    ASSERT_NE(GetModel().FindMaterial(pasted), nullptr);
    EXPECT_EQ(GetModel().FindMaterial(pasted)->Name, "Glass Frosted");
    // Still the number of materials a reset gives: the paste found its material in the model's
    // list and added none.
    EXPECT_EQ(GetModel().Materials.size(), 16u);
    EXPECT_EQ(GetModel().FindMaterial(BlockAt({0, 0, 0})), nullptr);
  }
}

TEST_F(SelectToolTest, AClipboardWithMaterialsOfItsOwnKeepsThemThroughAReset) {
  // As an inserted model file brings them: anchoring takes its material into the model.
  Quendra::BlockModel inserted(Quendra::BlockGrid({1, 1, 1}));
  inserted.Blocks[{0, 0, 0}] = 1;
  // Gives each palette colour its own material entry before the first one is written.
  inserted.PaletteMaterials = inserted.PaletteMaterials.Resized(inserted.Palette.size());
  // Material numbers count from one: 1 refers to Materials[0], the one renamed below.
  inserted.PaletteMaterials[0] = 1;
  inserted.Materials = Quendra::RenderMaterial::CreateDefaultMaterials();
  inserted.Materials[0].Name = "Inserted";
  GetWorkspace().SetCopyModel(std::move(inserted));

  PressAction("ResetMaterials");
  EXPECT_EQ(GetModel().Materials.size(), 16u);
  // The reset replaces the model's materials but leaves a clipboard with its own list alone.
  EXPECT_EQ(GetWorkspace().GetCopyModel()->Materials[0].Name, "Inserted");

  GetWorkspace().SetCursor({2, 0, 2});
  TapButton("Paste");
  TapButton("SelectionAnchor");
  const std::uint8_t pasted = BlockAt({2, 0, 2});
  ASSERT_NE(pasted, 0);
  ASSERT_NE(GetModel().FindMaterial(pasted), nullptr);
  EXPECT_EQ(GetModel().FindMaterial(pasted)->Name, "Inserted");
}

TEST_F(SelectToolTest, TextBecomesAFloatingClipboard) {
  SelectColor(2);
  TapButton("Text");
  ASSERT_TRUE(IsPromptOpen());
  AnswerPrompt("Hi");
  Settle();
  ASSERT_TRUE(GetWorkspace().IsPasting());
  const Quendra::BlockModel* letters = GetWorkspace().GetCopyModel();
  ASSERT_NE(letters, nullptr);
  EXPECT_EQ(letters->GetZSize(), 2);
  EXPECT_GT(letters->GetXSize(), letters->GetYSize() / 2);
  // Letters take the chosen colour, index 2, stored as 3; everything around them is 0.
  for (const std::uint8_t value : letters->Blocks.Cells()) EXPECT_TRUE(value == 0 || value == 3);
  const int cells = CountIn(*letters);
  EXPECT_GT(cells, 8);

  // Text that sets no pixel keeps the letters.
  TapButton("MenuBack");
  TapButton("Text");
  AnswerPrompt("   ");
  Settle();
  // The same object with the same cell count: blank text neither replaces nor clears the
  // clipboard.
  ASSERT_EQ(GetWorkspace().GetCopyModel(), letters);
  EXPECT_EQ(CountIn(*letters), cells);
}

TEST_F(SelectToolTest, TextLongerThanThirtyTwoCharactersIsCut) {
  const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  NewModel({256, 16, 4});
  TapButton("ToolModeSelection");
  TapButton("Text");
  AnswerPrompt(text.substr(0, 32));
  Settle();
  // Keeps the blocks themselves, as the second text makes the clipboard anew.
  const Quendra::BlockGrid first = GetWorkspace().GetCopyModel()->Blocks;
  TapButton("MenuBack");
  TapButton("Text");
  AnswerPrompt(text);
  Settle();
  // The full text has 26 + 10 = 36 characters, so its last four, 6789, must leave no trace.
  EXPECT_EQ(GetWorkspace().GetCopyModel()->Blocks, first);
}

TEST_F(SelectToolTest, SelectAllCoversTheModel) {
  PressAction("SelectAll");
  EXPECT_EQ(GetWorkspace().GetSelection().Min, (Cell{0, 0, 0}));
  EXPECT_EQ(GetWorkspace().GetSelection().Max, (Cell{7, 7, 7}));
  PressAction("SelectionFill");
  // 8 * 8 * 8, so the fill reaches the cells at both ends of each axis.
  EXPECT_EQ(CountBlocks(), 512);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

using Kelvane::Vector3;
using Quendra::Cell;

// Slides a face of the selection or of the floating clipboard with one finger. World points are
// turned into screen points before the touch begins, so the path stays fixed even while the box
// moves under it. The plane of the grabbed face decides which two axes can change.
class FaceDragTest : public EditorFixture {
 protected:
  void SetUp() override {
    StartEditor();
    NewModel({8, 8, 8});
    TapButton("ToolModeSelection");
  }
  /// Presses on `from`, rests past the drag delay, and slides to `to`, both points in the world.
  void SlideFace(Vector3 from, Vector3 to) {
    const Vector2 start = ScreenPointOf(from);
    const Vector2 end = ScreenPointOf(to);
    TouchDown(start);
    Wait(0.2f);
    // Ten equal steps, the last of them exactly on the end point.
    for (int i = 1; i <= 10; ++i) TouchMove(start + (end - start) * (i / 10.0f));
    Wait(0.1f);
    TouchUp(end);
    Settle();
  }
};

TEST_F(FaceDragTest, ATopFaceMovesTheNearerCornerSideways) {
  GetWorkspace().SetSelectionStart({2, 0, 2});
  GetWorkspace().SetCursor({4, 2, 4});
  GetWorkspace().Selecting = true;
  Settle();
  // The box fills the world from 2 to 5 on X and Z and up to 3 on Y, so the press is just below
  // the top face, near its far corner. Sliding by 2 and 1 takes that corner from {4, 2, 4} to {6,
  // 2, 5}; the height and the other corner stay.
  SlideFace({4.6f, 2.99f, 4.6f}, {6.6f, 2.99f, 5.6f});

  ASSERT_TRUE(GetEditor().InSelection());
  EXPECT_EQ(GetWorkspace().GetSelection().Min, (Cell{2, 0, 2}));
  EXPECT_EQ(GetWorkspace().GetSelection().Max, (Cell{6, 2, 5}));
}

TEST_F(FaceDragTest, ASideFaceMovesTheClipboardInItsPlaneEvenOutOfTheModel) {
  SetBlocks({0, 0, 0}, {1, 1, 1}, 2);
  PressAction("SelectAll");
  GetWorkspace().SetSelectionStart({1, 1, 1});
  PressAction("SelectionCopy");
  GetWorkspace().SetCursor({1, 1, 1});
  PressAction("Paste");
  ASSERT_TRUE(GetWorkspace().IsPasting());

  // The face towards -z, which the camera sees best.
  SlideFace({2, 1.2f, 1}, {3.2f, 8.4f, 1});
  // The slide is 1.2 on X and 7.2 on Y, from a position of {1, 1, 1}. It moves by whole cells, to
  // 2 and 8, and Z, across the face, stays at 1.
  const Vector3 moved = GetWorkspace().GetCopyModel()->GetPosition();
  EXPECT_EQ(moved.X, 2);
  EXPECT_EQ(moved.Y, 8);
  EXPECT_EQ(moved.Z, 1);

  // Anchoring keeps only what is inside.
  PressAction("SelectionAnchor");
  // The clipboard's bottom is now at 8, above the highest layer, 7, so the eight original blocks
  // are all there is.
  EXPECT_EQ(CountBlocks(), 8);
}

}  // namespace
}  // namespace Testing
