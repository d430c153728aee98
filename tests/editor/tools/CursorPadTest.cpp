/*
 * Taps the on-screen controls around the model and checks what they do to the cursor, the
 * selection and the palette. The first fixture covers the cursor arrows, the do-it buttons and the
 * eyedropper on a small empty model. The second fills the palette with three pages of colours and
 * covers the page arrows, both when tapped and when a dragged colour rests on them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "editor/screen/Ravadove.h"
#include "editor/tools/DrawTool.h"
#include "engine/ui/buttons/TouchButton.h"
#include "engine/ui/pickers/PaletteInterface.h"
#include "support/editor/EditorFixture.h"

namespace Testing {
namespace {

using Quendra::Cell;

class CursorPadTest : public EditorFixture {
 protected:
  void SetUp() override {
    StartEditor();
    NewModel({4, 4, 4});
  }
  Cell Cursor() const { return GetWorkspace().GetCursor(); }
};

TEST_F(CursorPadTest, ArrowsStepTheCursorAlongTheViewAndStopAtTheEdge) {
  GetWorkspace().SetCursor({1, 1, 1});
  // Looking from the front left, along +z mostly: "In" is +z and "Right" is +x.
  GetEditor().GetCameraDragArea().SetRotation(0.3f, 0.5f);
  Settle();
  const Kelvane::Vector3 forward = GetEditor().GetCameraDragArea().GetForward();
  ASSERT_GT(std::abs(forward.Z), std::abs(forward.X));
  // The expected steps take their signs from the actual view, so the test holds whichever way the
  // camera faces. From 1, a step either way stays within the grid of 4.
  const int in = forward.Z > 0 ? 1 : -1;
  const int right = GetEditor().GetViewRight().X > 0 ? 1 : -1;

  TapButton("CursorUp");
  EXPECT_EQ(Cursor(), (Cell{1, 2, 1}));
  TapButton("CursorIn");
  EXPECT_EQ(Cursor(), (Cell{1, 2, 1 + in}));
  TapButton("CursorRight");
  EXPECT_EQ(Cursor(), (Cell{1 + right, 2, 1 + in}));
  // Two taps bring the cursor from 2 to the floor; the other four must leave it there.
  for (int i = 0; i < 6; ++i) TapButton("CursorDown");
  EXPECT_EQ(Cursor().Y, 0);
  EXPECT_TRUE(ShowsText(std::to_string(Cursor().X) + ",0," + std::to_string(Cursor().Z)));
}

TEST_F(CursorPadTest, TheSecondDoItButtonShowsOnlyWhileSelecting) {
  EXPECT_TRUE(HasButton("ToolMainAction"));
  EXPECT_FALSE(HasButton("ToolMainAction2"));
  TapButton("ToolModeSelection");
  EXPECT_FALSE(HasButton("ToolMainAction2"));
  // Choosing the selection tool is not enough: the second button appears once this press has
  // started a selection.
  TapButton("ToolMainAction");
  EXPECT_TRUE(HasButton("ToolMainAction2"));
  TapButton("ToolModeDraw");
  EXPECT_FALSE(HasButton("ToolMainAction2"));
  // Changing the tool has closed the selection.
  EXPECT_FALSE(GetWorkspace().Selecting);
}

TEST_F(CursorPadTest, AToolsSetDoItImagesShowUnlessItsStateChoosesThem) {
  Carvex::DrawTool& tool = *Carvex::DrawTool::Instance;
  ASSERT_EQ(&GetEditor().GetCurrentEditTool(), &tool);
  // Both images are set, but only the second may show. While drawing, the first button keeps the
  // image of the draw mode, so "Paste" is passed over.
  tool.SetDoit2ImageName("SelectionSwitchCorner");
  tool.SetDoitImageName("Paste");
  Settle();
  ASSERT_TRUE(HasButton("ToolMainAction2"));
  EXPECT_EQ(GetButton("ToolMainAction2"), GetButton("SelectionSwitchCorner"));
  // The first follows the draw mode.
  EXPECT_EQ(GetButton("ToolMainAction"), GetButton("DrawModeAdd"));

  tool.SetDoit2ImageName("");
  Settle();
  EXPECT_FALSE(HasButton("ToolMainAction2"));
}

TEST_F(CursorPadTest, TheEyedropperTakesTheTouchedColourOnce) {
  SetBlock({2, 0, 2}, 7);
  TapButton("ToolModeColorPick");
  Tap(ScreenPointOf(Cell{2, 0, 2}));
  Wait(0.3f);
  // A block holds its palette index plus one, as 0 stands for an empty cell. Block value 7 is
  // therefore colour 6.
  EXPECT_EQ(GetEditor().GetPaletteInterface().SelectedColorIndex, 6);
  EXPECT_EQ(CountBlocks(), 1);  // the tap was the eyedropper's, not the tool's
  EXPECT_FALSE(GetEditor().GetColorPickButton().Pressed);

  // On an empty cell it picks nothing.
  TapButton("ToolModeColorPick");
  Tap(FloorPoint(0, 0));
  Wait(0.3f);
  EXPECT_EQ(GetEditor().GetPaletteInterface().SelectedColorIndex, 6);
  EXPECT_EQ(CountBlocks(), 1);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

class ColorChunkArrowTest : public EditorFixture {
 protected:
  void SetUp() override {
    StartEditor();
    NewModel({4, 4, 4});
    // Three pages, the last not full.
    const Kelvane::PaletteInterface& palette = GetEditor().GetPaletteInterface();
    // Without rows a page would hold no colours, and the loop below would add none.
    ASSERT_GT(palette.MaxRows, 0);
    const int page = palette.Columns * palette.MaxRows;
    std::vector<Kelvane::KelColor> colors;
    // One short of three pages: if a page held 20, the 59 colours would fill 20, 20 and 19.
    for (int i = 0; i < 3 * page - 1; ++i)
      colors.push_back({static_cast<std::uint8_t>(i), 9, 9, 255});
    GetModel().Palette = colors;
    // Each colour needs its material, so both lists have the same length. The reset then makes the
    // palette on screen take up the new colours.
    GetModel().PaletteMaterials = std::vector<std::uint8_t>(colors.size(), 0);
    GetEditor().ResetPaletteInterface();
    Settle();
  }
  int Page() { return GetEditor().GetPaletteInterface().CurrentChunk; }
  /// Drags colour 1 onto the next-page arrow, and rests there.
  void HoldColorOverArrow(float seconds) {
    const Vector2 from = GetEditor().GetPaletteInterface().GetBoxLayout(1).Center();
    const Vector2 to = CenterOf(*GetButton("NextColorChunk"));
    TouchDown(from);
    for (int i = 1; i <= 8; ++i) TouchMove(from + (to - from) * (i / 8.0f));
    Wait(seconds);
    // The finger leaves the arrow before it lifts, so the colour is not dropped there, and the
    // half second's rest shows that paging has ended.
    const Vector2 away = from + Vector2(0, 300);
    TouchMove(away);
    Wait(0.5f);
    TouchUp(away);
    Settle();
  }
};

TEST_F(ColorChunkArrowTest, TappingPagesAndWraps) {
  TapButton("NextColorChunk");
  EXPECT_EQ(Page(), 1);
  // The first tap returns from page 1 to 0, and the second wraps round to the last page, 2.
  TapButton("PrevColorChunk");
  TapButton("PrevColorChunk");
  EXPECT_EQ(Page(), 2);
}

TEST_F(ColorChunkArrowTest, AColourHeldOverAnArrowPagesEverySecond) {
  // A hold of 0.8 seconds ends before the first page turn. One of 2.4 seconds covers two full
  // seconds and goes from page 0 to 2.
  HoldColorOverArrow(0.8f);
  EXPECT_EQ(Page(), 0);
  HoldColorOverArrow(2.4f);
  EXPECT_EQ(Page(), 2);
}

}  // namespace
}  // namespace Testing
