/*
 * Sends simulated key presses to a running editor and checks what they do to the cursor, the
 * blocks, the clipboard and the camera target. Every test starts with a new 8x8x8 model. Pressed
 * shortcuts act on the workspace cursor, so a test places the cursor first and then reads the
 * workspace or the model. Where the camera matters, it is given time to settle or move before its
 * target is read.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

#include "editor/screen/Ravadove.h"
#include "engine/core/camera/BlockEntityCamera.h"
#include "host/KeyCode.h"
#include "support/editor/EditorFixture.h"

namespace Testing {
namespace {

using Kelvane::Host::KeyCode;
using Kelvane::Host::KeyOf;
using Quendra::Cell;

class KeysTest : public EditorFixture {
 protected:
  void SetUp() override {
    StartEditor();
    NewModel({8, 8, 8});
  }
  Kelvane::Vector3 Target() { return GetEditor().GetCamera()->GetTargetPosition(); }
};

TEST_F(KeysTest, ControlCCopiesWithoutRecentringAndCAloneRecentres) {
  SetBlocks({0, 0, 0}, {2, 0, 2}, 3);
  TapButton("ToolModeSelection");
  GetWorkspace().SetCursor({0, 0, 0});
  PressKey(KeyCode::Space);
  GetWorkspace().SetCursor({2, 0, 2});
  Settle();
  // Taken once the camera has settled, so that the exact comparison after the copy can't fail
  // through leftover movement.
  const Kelvane::Vector3 target = Target();
  PressKey(KeyCode::LeftControl, KeyOf('c'));
  ASSERT_NE(GetWorkspace().GetCopyModel(), nullptr);
  // Both corners belong to the box: 0 to 2 is three cells on X and Z, and 0 to 0 is one on Y.
  EXPECT_EQ(GetWorkspace().GetCopyModel()->GetSize(), (Cell{3, 1, 3}));
  EXPECT_EQ(Target(), target);

  GetWorkspace().SetCursor({6, 5, 1});
  PressKey(KeyOf('c'));
  Wait(1);
  // The target is the middle of the cursor's cell: 6 + 0.5 and 5 + 0.5.
  EXPECT_NEAR(Target().X, 6.5f, 0.05f);
  EXPECT_NEAR(Target().Y, 5.5f, 0.05f);
}

TEST_F(KeysTest, ShortcutsCutPasteAnchorAndUndo) {
  SetBlocks({0, 0, 0}, {1, 1, 1}, 2);
  TapButton("ToolModeSelection");
  PressKey(KeyCode::LeftControl, KeyOf('a'));
  PressKey(KeyCode::LeftControl, KeyOf('x'));
  EXPECT_EQ(CountBlocks(), 0);
  GetWorkspace().SetCursor({5, 0, 5});
  PressKey(KeyCode::LeftControl, KeyOf('v'));
  ASSERT_TRUE(GetWorkspace().IsPasting());
  // The whole model was cut, so most of it now hangs outside.
  PressKey(KeyCode::LeftControl, KeyOf('h'));
  // The clipboard starts at the cursor, so its blocks at 0 and 1 land at 5 and 6 on X and Z, and
  // all eight fit.
  EXPECT_EQ(CountBlocks(), 8);
  EXPECT_EQ(GetModel().GetBlock({6, 1, 6}), 2);
  PressKey(KeyCode::LeftControl, KeyOf('z'));
  // One undo takes back the paste but not the cut before it, hence no blocks.
  EXPECT_EQ(CountBlocks(), 0);
}

TEST_F(KeysTest, ControlZUndoesThoughControlIsLetGoFirstHoweverTheFramesFall) {
  // Control down, Z down, Control up, Z up, as a quick hand often sends them. Each row tells how
  // many of the four each frame gathers.
  const std::vector<int> framings[] = {{4}, {2, 2}, {3, 1}, {1, 2, 1}, {1, 1, 1, 1}};
  const std::pair<KeyCode, bool> events[] = {{KeyCode::LeftControl, true},
                                             {KeyOf('z'), true},
                                             {KeyCode::LeftControl, false},
                                             {KeyOf('z'), false}};
  for (const std::vector<int>& framing : framings) {
    TapAlone(FloorPoint(3, 3));
    ASSERT_EQ(CountBlocks(), 1);
    const auto* next = std::begin(events);
    for (const int count : framing) {
      // The event pointer runs on from frame to frame, so each framing must add up to four.
      for (int i = 0; i < count; ++i, ++next) {
        if (next->second) {
          GetDevice().KeyDown(next->first);
        } else {
          GetDevice().KeyUp(next->first);
        }
      }
      Step();
    }
    Settle();
    EXPECT_EQ(CountBlocks(), 0) << framing.size() << " frames";
  }
}

TEST_F(KeysTest, ArrowsMoveTheCursorUnlessShiftIsHeld) {
  GetWorkspace().SetCursor({4, 4, 4});
  PressKey(KeyCode::Up);
  EXPECT_EQ(GetWorkspace().GetCursor(), (Cell{4, 5, 4}));
  PressKey(KeyCode::LeftShift, KeyCode::Up);
  EXPECT_EQ(GetWorkspace().GetCursor(), (Cell{4, 5, 4}));
  PressKey(KeyCode::Down);
  PressKey(KeyCode::Down);
  // Two steps down from 5, the height that the press with Shift left unchanged.
  EXPECT_EQ(GetWorkspace().GetCursor(), (Cell{4, 3, 4}));
}

}  // namespace
}  // namespace Testing
