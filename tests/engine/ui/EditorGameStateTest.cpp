/*
 * Runs an editor state with one tool at the upper left and a "UIToggle" button at the lower right,
 * and checks its info text, hiding, mirroring and touch handling. The fixture fixes the saved side
 * setting before it builds the state, then adds the panels and pushes it as the current state.
 * Tests judge sides by comparing button centres with the middle of the screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/draw/KelUI.h"
#include "engine/storage/KelSaveState.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/states/EditorGameState.h"
#include "engine/ui/widgets/TextBlock.h"
#include "support/ui/WidgetFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

class EditorGameStateTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    KelSaveState::SetBool("SwapUILeftToRight", false);
    shell = std::make_shared<EditorGameState>();
    tool = std::make_shared<ToolTouchButton>("Draw", "ToolModeDraw");
    tool->ToolText = "Draw blocks";
    shell->AddUpperLeftPanel(tool);
    shell->AddLowerRightPanel(std::make_shared<ToolTouchButton>("UIToggle", "MinimizeUI"));
    GetGame().AddGameState("Shell", shell);
    GetGame().PushGameState("Shell", false);
    Settle();
  }
  // Searches by text and gives null once the text is gone, which is how the end of the fade is
  // seen.
  std::shared_ptr<TextBlock> FindInfo() const {
    for (const auto& block : FindAll<TextBlock>()) {
      if (block->GetText() == "Draw blocks") return block;
    }
    return nullptr;
  }

  std::shared_ptr<EditorGameState> shell;
  std::shared_ptr<ToolTouchButton> tool;
};

TEST_F(EditorGameStateTest, AToolShowsItsTextWhichThenFades) {
  Tap(*tool);
  const auto info = FindInfo();
  ASSERT_NE(info, nullptr);
  const int shown = info->TextColor.A;
  EXPECT_GT(shown, 240);

  // A frame in which no time passes must not fade the text.
  Step(1, 0);
  EXPECT_EQ(info->TextColor.A, shown);
  Step(1, 0.1f);
  // The fade takes 200 of alpha per second, so 0.1 s costs 20 and a full 255 is gone in under 1.3
  // s. The wait of 1.5 s below covers that.
  EXPECT_EQ(info->TextColor.A, shown - 20);
  for (int i = 0; i < 10; ++i) {
    // Setting the same text again renews its alpha, which was at most 235 a moment ago.
    shell->SetInfoText("Draw blocks");
    Step();
  }
  EXPECT_GT(info->TextColor.A, 250);
  Wait(1.5f);
  EXPECT_EQ(FindInfo(), nullptr);
}

TEST_F(EditorGameStateTest, UIToggleHidesThePanelsButNotUnderAPopup) {
  shell->ShowBackPopup("Busy");
  Settle();
  // With a popup open the action is ignored and the tool stays.
  PressAction("UIToggle");
  EXPECT_TRUE(HasButton("Draw"));
  TapButton("Back");

  TapButton("UIToggle");
  EXPECT_FALSE(HasButton("Draw"));
  TapButton("UIToggle");  // The restore button.
  EXPECT_TRUE(HasButton("Draw"));
}

TEST_F(EditorGameStateTest, SwappingMirrorsTheSidePanels) {
  const float screenWidth = GetGame().GetUserInterface().Width;
  EXPECT_LT(CenterOf(*tool).X, screenWidth / 2);
  shell->SetSwapUILeftToRight(true);
  Relayout();
  EXPECT_TRUE(shell->GetSwapUILeftToRight());
  EXPECT_GT(CenterOf(*tool).X, screenWidth / 2);
  EXPECT_LT(CenterOf(*GetButton("UIToggle")).X, screenWidth / 2);

  // The button that brings the panels back has to follow the swap too.
  TapButton("UIToggle");
  EXPECT_LT(CenterOf(*GetButton("UIToggle")).X, screenWidth / 2);
}

TEST_F(EditorGameStateTest, PanelsSwallowTheTouchesOnThem) {
  int behind = 0;
  const auto area = std::make_shared<UIElement>();
  area->AlignStretch();
  area->ClickAction = [&](UIElement&) { ++behind; };
  // Index 0 puts the area behind the panels, so it is clicked only where nothing in front takes
  // the touch.
  dynamic_cast<Dock&>(*shell->GetElement()).Insert(0, area);
  Relayout();
  const UILayout& panel = shell->UpperLeftPanel->ContentLayout;
  Tap(panel.Offset + Vector2(1, 1));
  EXPECT_EQ(behind, 0);
  Tap({GetGame().GetUserInterface().Width / 2, GetGame().GetUserInterface().Height / 2});
  EXPECT_EQ(behind, 1);
}

}  // namespace
}  // namespace Testing
