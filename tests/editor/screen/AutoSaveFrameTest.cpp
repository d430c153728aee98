#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/screen/Ravadove.h"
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

TEST_F(AutoSaveFrameTest, GoesOnUnderAPopupOnceEnabled) {
  StartEditor();
  PressAction("MainMenu");
  ASSERT_GT(GetPopupCount(), 0);
  WaitSixMinutes();
  EXPECT_TRUE(fs::exists(AutoSaveFile()));
}

}  // namespace
}  // namespace Testing
