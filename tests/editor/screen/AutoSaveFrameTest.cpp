#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/screen/Ravadove.h"
#include "engine/core/KelGame.h"
#include "engine/storage/SimpleStorageManager.h"
#include "support/TempFolder.h"
#include "support/editor/EditorFixture.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

class AutoSaveFrameTest : public EditorFixture {
 protected:
  fs::path AutoSaveFile() const { return DataFolder / "tmp.omb"; }
  std::string ReadAutoSave() const { return Testing::ReadFile(AutoSaveFile()); }
  /// Six minutes in large steps.
  void WaitSixMinutes() { Step(45, 8); }
};

TEST_F(AutoSaveFrameTest, WaitsForTheWelcomeToBeDismissed) {
  Launch();
  ASSERT_TRUE(ShowsText("Welcome to Ombrin!"));
  WaitSixMinutes();
  EXPECT_FALSE(fs::exists(AutoSaveFile()));

  PressAction("ContinueOrBack");
  PressAction("ContinueOrBack");
  ASSERT_EQ(GetPopupCount(), 0);
  WaitSixMinutes();
  EXPECT_TRUE(fs::exists(AutoSaveFile()));
}

TEST_F(AutoSaveFrameTest, KeepsTheFileThatItAsksAbout) {
  StartEditor();
  NewModel({4, 4, 4});
  SetBlock({1, 0, 1}, 3);
  WaitSixMinutes();
  const std::string saved = ReadAutoSave();
  ASSERT_FALSE(saved.empty());

  StartEditor();
  ASSERT_TRUE(ShowsText("An auto-saved model exists. Do you want to load it?"));
  WaitSixMinutes();
  EXPECT_EQ(ReadAutoSave(), saved);
}

TEST_F(AutoSaveFrameTest, ASecondCopyLeavesTheFirstOnesFileAlone) {
  StartEditor();
  NewModel({4, 4, 4});
  SetBlock({1, 0, 1}, 3);
  WaitSixMinutes();
  const std::string firstCopys = ReadAutoSave();
  ASSERT_FALSE(firstCopys.empty());
  StopGame();

  // The first copy still runs, and holds the data folder as the game does.
  Kelvane::SimpleStorageManager firstCopy(DataFolder.GetPath());
  auto firstCopysLock = firstCopy.TryLock(Kelvane::KelGame::StorageLockName);
  ASSERT_NE(firstCopysLock, nullptr);

  StartEditor();
  EXPECT_FALSE(ShowsText("An auto-saved model exists"));
  ASSERT_TRUE(ShowsText("so the work in this window is not auto-saved."));
  EXPECT_EQ(GetActiveTexts().size(), 2);  // The text and the button's caption.
  PressAction("ContinueOrBack");
  EXPECT_EQ(GetPopupCount(), 0);

  // Neither the timer, nor a new model, nor whatever else writes or deletes the file touches it.
  SetBlock({2, 0, 2}, 4);
  WaitSixMinutes();
  GetEditor().NewModel({8, 8, 8});
  Carvex::AutoSave other;
  other.Enable();
  other.Write(GetWorkspace().GetBlockScene());
  other.Reset();
  EXPECT_EQ(ReadAutoSave(), firstCopys);
  EXPECT_EQ(GetPopupCount(), 0);

  // The first copy dies; the next start offers its work.
  firstCopysLock.reset();
  StartEditor();
  ASSERT_TRUE(ShowsText("An auto-saved model exists. Do you want to load it?"));
  TapButton("Yes");
  EXPECT_EQ(BlockAt({1, 0, 1}), 3);
}

TEST_F(AutoSaveFrameTest, GoesOnUnderAPopupOnceEnabled) {
  StartEditor();
  PressAction("MainMenu");
  ASSERT_GT(GetPopupCount(), 0);
  WaitSixMinutes();
  EXPECT_TRUE(fs::exists(AutoSaveFile()));
}

}  // namespace
}  // namespace Testing
