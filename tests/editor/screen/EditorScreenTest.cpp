/*
 * Drives a whole editor, started with touch input before each test, and checks what the screen
 * does around the model: where a new model puts the cursor and camera, which popups and texts are
 * up, and how modes and settings change the controls. Input goes in as button taps, named actions
 * or raw key events, and the outcome is read back from the workspace, the camera, the popup count
 * or the texts on show. Where a test calls the editor directly, it lets the screen settle before
 * it reads the result.
 */
#include <gtest/gtest.h>

#include "editor/screen/EditorSettings.h"
#include "editor/screen/MenuItems.h"
#include "editor/screen/Ravadove.h"
#include "engine/core/camera/BlockEntityCamera.h"
#include "engine/ui/dialogs/AboutDialog.h"
#include "engine/ui/pickers/PaletteInterface.h"
#include "host/KeyCode.h"
#include "support/editor/EditorFixture.h"
#include "voxel/BlockScene.h"

namespace Testing {
namespace {

using Kelvane::Host::KeyCode;
using Quendra::Cell;

class EditorScreenTest : public EditorFixture {
 protected:
  void SetUp() override {
    Options.Touch = true;
    StartEditor();
  }
};

TEST_F(EditorScreenTest, ANewModelPutsTheCursorAndCameraOnItsFloor) {
  // Half of 16 puts the cursor in cell 8 of the floor, and the camera looks at the middle of that
  // cell, hence 8.5 and 0.5. With an edge of 1 the half rounds down to cell 0.
  GetEditor().NewModel({16, 16, 16});
  Settle();
  EXPECT_EQ(GetWorkspace().GetCursor(), (Cell{8, 0, 8}));
  const Kelvane::Vector3 target = GetEditor().GetCamera()->GetTargetPosition();
  EXPECT_EQ(target, Kelvane::Vector3(8.5f, 0.5f, 8.5f));
  EXPECT_EQ(GetEditor().GetCamera()->DesiredDistance, 12);
  EXPECT_TRUE(ShowsText("8,0,8"));

  // The nearest the camera comes is 2.
  GetEditor().NewModel({1, 1, 1});
  Settle();
  EXPECT_EQ(GetWorkspace().GetCursor(), (Cell{0, 0, 0}));
  EXPECT_EQ(GetEditor().GetCamera()->DesiredDistance, 2);
}

TEST_F(EditorScreenTest, AHelpPageOpensOnTheEditorScreenAndCloses) {
  Settle();
  // Popups are counted from here, so one that is already open does not upset the result.
  const int before = GetPopupCount();
  Carvex::HelpMenuItem::ShowHelp("Carving is done with the pad.");
  Settle();
  EXPECT_EQ(GetPopupCount(), before + 1);
  EXPECT_TRUE(ShowsText("Carving is done with the pad."));
  TapText("Continue");
  Settle();
  EXPECT_EQ(GetPopupCount(), before);
  EXPECT_FALSE(ShowsText("Carving is done with the pad."));
}

TEST_F(EditorScreenTest, TheMainMenuPagesOpenFromTheEditor) {
  Settle();
  const int before = GetPopupCount();
  GetEditor().ShowHelp();
  Settle();
  EXPECT_TRUE(ShowsText("Control Overview"));
  GetEditor().ShowCredits();
  Settle();
  EXPECT_TRUE(ShowsText("Font:"));
  GetEditor().ShowAbout();
  Settle();
  EXPECT_TRUE(ShowsText("Ombrin v2.01"));
  GetEditor().ShowAboutModels();
  Settle();
  // No page closes the one before it, so the four lie on top of each other.
  EXPECT_EQ(GetPopupCount(), before + 4);
}

/// The box's own frame would leave its text against the border: it takes the screen's paddings,
/// and everything in it keeps clear of them.
TEST_F(EditorScreenTest, TheAboutBoxHasTheScreensPopupPaddings) {
  Settle();
  Choose({"MainMenu", "About Ombrin"});
  const auto about = Find<Kelvane::AboutDialog>();
  ASSERT_NE(about, nullptr);
  const float horizontal = GetEditor().PopupHorizontalPadding;
  const float vertical = GetEditor().PopupVerticalPadding;
  EXPECT_EQ(about->GetContentsHorizontalPadding(), horizontal);
  EXPECT_EQ(about->GetContentsVerticalPadding(), vertical);

  // The inset takes the padding off both sides: a frame 400 wide with a padding of 20 leaves 360,
  // starting 20 in. The box itself is skipped below, as it is the frame and cannot lie within its
  // own inset.
  const Kelvane::UILayout frame = about->ContentLayout;
  const Kelvane::UILayout inside(frame.Offset + Kelvane::Vector2(horizontal, vertical),
                                 frame.Width - 2 * horizontal, frame.Height - 2 * vertical);
  for (const auto& element : FindAll<Kelvane::UIElement>(about)) {
    if (element == about) continue;
    EXPECT_TRUE(inside.Contains(element->ContentLayout))
        << element->ContentLayout.ToString() << " is not inside " << inside.ToString();
  }
}

TEST_F(EditorScreenTest, ShiftSwapsTheCameraMode) {
  EXPECT_EQ(GetEditor().GetCameraMode(), Carvex::ECameraMode::Rotate);
  GetDevice().KeyDown(KeyCode::LeftShift);
  Step();
  EXPECT_EQ(GetEditor().GetCameraMode(), Carvex::ECameraMode::Move);
  GetDevice().KeyUp(KeyCode::LeftShift);
  // With Move now chosen by the button, Shift has to give Rotate. This tells a swap from a key
  // that merely forces Move.
  TapButton("CameraMove");
  EXPECT_EQ(GetEditor().GetCameraMode(), Carvex::ECameraMode::Move);
  GetDevice().KeyDown(KeyCode::LeftShift);
  Step();
  EXPECT_EQ(GetEditor().GetCameraMode(), Carvex::ECameraMode::Rotate);
  GetDevice().KeyUp(KeyCode::LeftShift);
}

TEST_F(EditorScreenTest, SwappingUpDownWithInOutTradesTheirKeys) {
  NewModel({8, 8, 8});
  GetWorkspace().SetCursor({4, 4, 4});
  // If each call traded the bindings, the second would trade them back, and PageUp would no longer
  // raise the cursor from 4 to 5.
  Carvex::EditorSettings::SetSwapUpDownInOut(true);
  Carvex::EditorSettings::SetSwapUpDownInOut(true);  // a second time changes nothing
  PressKey(KeyCode::PageUp);
  EXPECT_EQ(GetWorkspace().GetCursor(), (Cell{4, 5, 4}));
  // Which way "in" points depends on the view, so the test asks only that the height stays and the
  // cell changes.
  PressKey(KeyCode::Up);
  EXPECT_EQ(GetWorkspace().GetCursor().Y, 5);
  EXPECT_NE(GetWorkspace().GetCursor(), (Cell{4, 5, 4}));

  Carvex::EditorSettings::SetSwapUpDownInOut(false);
  GetWorkspace().SetCursor({4, 4, 4});
  PressKey(KeyCode::Up);
  EXPECT_EQ(GetWorkspace().GetCursor(), (Cell{4, 5, 4}));
}

TEST_F(EditorScreenTest, PasteModeIsNoSelection) {
  NewModel({8, 8, 8});
  SetBlock({0, 0, 0}, 1);
  TapButton("ToolModeSelection");
  PressAction("SelectAll");
  PressAction("SelectionCopy");
  PressAction("Paste");
  // The flag is forced on, so InSelection cannot be false merely because nothing is being
  // selected.
  GetWorkspace().Selecting = true;
  Settle();
  EXPECT_TRUE(GetEditor().InPaste());
  EXPECT_FALSE(GetEditor().InSelection());
  EXPECT_FALSE(ShowsText("8x8x8"));
}

TEST_F(EditorScreenTest, SwappingLeftAndRightMovesThePalette) {
  // Both positions are measured anew at each call, since the swap moves the elements between the
  // checks.
  const auto paletteX = [this] { return CenterOf(GetEditor().GetPaletteInterface()).X; };
  const auto mainMenuX = [this] { return CenterOf(*GetButton("MainMenu")).X; };
  const float half = GetGame().GetScreenWidth() / 2.0f;
  ASSERT_LT(paletteX(), half);
  ASSERT_GT(mainMenuX(), half);
  GetEditor().SetSwapUILeftToRight(true);
  Settle();
  EXPECT_GT(paletteX(), half);
  EXPECT_LT(mainMenuX(), half);
  GetEditor().SetSwapUILeftToRight(false);
}

}  // namespace
}  // namespace Testing
