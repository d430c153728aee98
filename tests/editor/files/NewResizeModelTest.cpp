// The dialog that makes a new model or gives the current one new sides.

#include <gmock/gmock.h>

#include "editor/files/FilesFixture.h"
#include "editor/files/NewResizeModelPopup.h"
#include "editor/screen/Ravadove.h"
#include "engine/ui/values/LeftRightValueEditor.h"

namespace Testing {
namespace {

using namespace Carvex;
using Kelvane::KelColor;
using Kelvane::LeftRightValueEditor;

constexpr KelColor kOwnColor(17, 170, 71);

class NewResizeModelTest : public FilesFixture {
 protected:
  void SetUp() override {
    StartEditor();
    // Marks entry 0 of the palette, so a test can tell by this one colour whether the dialog kept
    // the palette or replaced it.
    GetModel().Palette[0] = kOwnColor;
  }

  /// Width, depth and height, in the order they are shown.
  std::vector<std::shared_ptr<LeftRightValueEditor>> GetEditors() const {
    return FindAll<LeftRightValueEditor>();
  }
  std::vector<float> GetValues() const {
    std::vector<float> values;
    for (const auto& editor : GetEditors()) values.push_back(editor->GetValue());
    return values;
  }
};

TEST_F(NewResizeModelTest, APresetSizeIsCreatedWithTheChosenPalette) {
  struct Case {
    std::string Answer;
    bool KeepsPalette;
  };
  // "Load New" goes on to the palette selector, so it comes last.
  for (const Case& c : {Case{"Yes", true}, Case{"Use Default", false}, Case{"Load New", false}}) {
    SCOPED_TRACE(c.Answer);
    // Put back for each answer, since "Use Default" or "Load New" in an earlier round has replaced
    // the marked colour.
    GetModel().Palette[0] = kOwnColor;
    Choose({"ShowDiskMenu", "New Model", "Medium (32x32x32)"});
    EXPECT_THAT(GetActiveTexts(), testing::IsSupersetOf({"Width:", "Depth:", "Height:"}));
    EXPECT_THAT(GetValues(), testing::ElementsAre(32, 32, 32));
    TapButton("Create");
    EXPECT_TRUE(ShowsText("Use current color palette?"));
    TapButton(c.Answer);
    EXPECT_EQ(GetModel().GetSize(), (Cell{32, 32, 32}));
    EXPECT_EQ(GetModel().Palette[0] == kOwnColor, c.KeepsPalette);
    EXPECT_EQ(GetWorkspace().ModelPath, "");
  }
}

TEST_F(NewResizeModelTest, CustomSizesFollowTheEditorsAxes) {
  NewModel({10, 20, 30});
  GetModel().Palette[0] = kOwnColor;
  Choose({"ShowDiskMenu", "New Model", "Custom Size"});
  // A Cell holds width, height, depth, but the editors show depth before height, so {10, 20, 30}
  // reads as 10, 30, 20.
  EXPECT_THAT(GetValues(), testing::ElementsAre(10, 30, 20));
  const auto editors = GetEditors();
  editors[0]->SetValue(7);
  editors[1]->SetValue(9);
  editors[2]->SetValue(3);
  TapButton("Create");
  TapButton("Yes");
  // The way back swaps the axes again: 7, 9 and 3 in the editors become the cell {7, 3, 9}.
  EXPECT_EQ(GetModel().GetSize(), (Cell{7, 3, 9}));
  EXPECT_EQ(GetModel().Palette[0], kOwnColor);
}

TEST_F(NewResizeModelTest, ResizeKeepsTheCellsInsideAndForgetsTheHistory) {
  NewModel({32, 32, 32});
  // With the new sides 16, 8 and 4 this is the farthest cell that still fits, at 15, 7, 3. The
  // next two blocks lie just outside: x = 16 is past the width, y = 8 past the height.
  SetBlock({15, 7, 3}, 2);
  SetBlock({16, 0, 0}, 2);
  SetBlock({0, 8, 0}, 2);
  // Opens an undo step for the edit that follows. Without it there would be nothing to undo in any
  // case, and the check after the resize would prove nothing.
  GetWorkspace().BeginUndo();
  GetWorkspace().UpdateBlock({0, 0, 0}, 4);

  Choose({"ShowDiskMenu", "Resize Model"});
  EXPECT_THAT(GetValues(), testing::ElementsAre(32, 32, 32));
  const auto editors = GetEditors();
  editors[0]->SetValue(16);
  editors[1]->SetValue(4);
  editors[2]->SetValue(8);
  TapButton("Resize");

  EXPECT_EQ(GetModel().GetSize(), (Cell{16, 8, 4}));
  // Two of the four blocks remain, {15, 7, 3} and {0, 0, 0}.
  EXPECT_EQ(CountBlocks(), 2);
  EXPECT_EQ(GetModel().GetBlock({15, 7, 3}), 2);
  EXPECT_EQ(GetModel().GetBlock({0, 0, 0}), 4);
  GetEditor().Undo();
  EXPECT_EQ(GetInfoText(), "Nothing to Undo");
  // The block keeps its value 4, so the undo has not reached back past the resize.
  EXPECT_EQ(GetModel().GetBlock({0, 0, 0}), 4);
}

TEST_F(NewResizeModelTest, SidesStayWithinTheLimits) {
  Choose({"ShowDiskMenu", "Resize Model"});
  const auto width = GetEditors().at(0);
  // Values out of range are clamped and not refused: 0 becomes 1 and 1000 becomes 256.
  width->SetValue(0);
  EXPECT_EQ(width->GetValue(), 1);
  width->SetValue(1000);
  EXPECT_EQ(width->GetValue(), 256);
  // The arrows stop at the limit too.
  TapButton("Cancel");
  // Cancel drops the 256 left in the width editor, and the model keeps its sides.
  EXPECT_EQ(GetModel().GetSize(), (Cell{32, 32, 32}));
}

}  // namespace
}  // namespace Testing
