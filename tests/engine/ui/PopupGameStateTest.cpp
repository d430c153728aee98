/*
 * Checks how popups stack on a screen, take over its input and hand it back when they close. Each
 * test notes which element is active, opens popups, and compares the active element and the popup
 * count after buttons, keys or outside taps. Popups are given time to settle before their buttons
 * are tapped. The later tests add context menus and states pushed above one another, where the
 * input must return to the right owner.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/KelGame.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/menus/GameMenu.h"
#include "engine/ui/states/PopupGameState.h"
#include "engine/ui/widgets/TextBlock.h"
#include "support/ui/WidgetFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

class PopupGameStateTest : public WidgetFixture {
 protected:
  KelUI& GetUI() { return GetGame().GetUserInterface(); }
  UIElementPtr GetActive() { return GetUI().ActiveInputUIElement; }
};

TEST_F(PopupGameStateTest, PaddingsComeFromTheWidthOfTheFrame) {
  // Heights are far from the widths in opposite directions, so a padding taken from the height
  // would not match.
  const struct {
    int width;
    int height;
    float padding;
  } cases[] = {{10, 4, 15}, {7, 30, 13}};
  for (const auto& c : cases) {
    const PopupGameState state(std::make_shared<KelImage>(c.width, c.height));
    EXPECT_EQ(state.PopupHorizontalPadding, c.padding) << c.width;
    EXPECT_EQ(state.PopupVerticalPadding, c.padding) << c.width;
  }
  // A missing frame image is refused at construction, before any popup could need it.
  EXPECT_THROW(PopupGameState(nullptr), std::invalid_argument);
}

TEST_F(PopupGameStateTest, PopupsStackAndCloseNewestFirst) {
  PopupGameState& screen = GetScreen();
  // The screen's own element is where the input starts, and where it has to be once the last popup
  // is closed.
  const UIElementPtr element = GetActive();
  ASSERT_EQ(element, screen.GetElement());

  screen.ShowContinuePopup("first");
  const UIElementPtr first = GetActive();
  screen.ShowBackPopup("second");
  Settle();
  EXPECT_EQ(screen.GetPopupCount(), 2);
  EXPECT_EQ(GetActiveTexts(), (std::vector<std::string>{"second", "Back"}));

  TapButton("Back");
  EXPECT_EQ(screen.GetPopupCount(), 1);
  // The input returns to the popup beneath, not straight to the screen.
  EXPECT_EQ(GetActive(), first);

  screen.ShowBackPopup("third");
  screen.ShowBackPopup("fourth");
  // Three are open here, since the first was never closed.
  screen.CloseAllPopups();
  EXPECT_EQ(screen.GetPopupCount(), 0);
  EXPECT_EQ(GetActive(), element);
  screen.ClosePopup();  // Harmless with none open.
  EXPECT_EQ(GetActive(), element);
}

TEST_F(PopupGameStateTest, ConfirmationClosesBeforeItActs) {
  PopupGameState& screen = GetScreen();
  std::vector<int> countsSeenByAction;
  // Noting the count at the time of the call shows the order: a 0 means that the popup was already
  // gone. An action may therefore open a popup of its own without having it closed in place of the
  // confirmation.
  const auto confirm = [&] { countsSeenByAction.push_back(screen.GetPopupCount()); };

  screen.ShowConfirmationPopup("Sure?", confirm);
  Settle();
  TapButton("No");
  EXPECT_EQ(screen.GetPopupCount(), 0);
  // Declining closes the popup too, but the action does not run.
  EXPECT_TRUE(countsSeenByAction.empty());

  screen.ShowConfirmationPopup("Sure?", confirm);
  Settle();
  TapButton("Yes");
  EXPECT_EQ(countsSeenByAction, std::vector<int>{0});
}

TEST_F(PopupGameStateTest, FileErrorRunsItsCompletionOnceAfterClosing) {
  PopupGameState& screen = GetScreen();
  int completions = 0;
  screen.ShowFileErrorPopup(std::runtime_error("disk gone"), [&] {
    // Checked inside the callback because the count afterwards would be 0 in either order.
    EXPECT_EQ(screen.GetPopupCount(), 0);
    ++completions;
  });
  Settle();
  EXPECT_TRUE(ShowsText("An error occured while trying to access the file system:\n\n  disk gone"));
  PressAction("ContinueOrBack");
  // The second press finds no popup, so it must not run the completion again.
  PressAction("ContinueOrBack");
  EXPECT_EQ(completions, 1);
}

TEST_F(PopupGameStateTest, ADialogKeepsItsOwnCloseAction) {
  PopupGameState& screen = GetScreen();
  int ownCloses = 0;
  const auto dialog = std::make_shared<InputDialog>(
      GetGame().GetImage("PopupOutline"), std::make_shared<TextBlock>("own"),
      std::vector<DialogInput>{{.ButtonName = "Continue", .Text = "Done"}});
  // Set before the dialog is shown. Showing it must not replace this action, and so closing
  // becomes the dialog's own decision.
  dialog->SetCloseAction([&] { ++ownCloses; });
  screen.ShowPopup(dialog);
  Settle();
  // Showing a dialog gives it the screen's padding, so its contents line up with the screen's
  // other popups.
  EXPECT_EQ(dialog->GetContentsHorizontalPadding(), screen.PopupHorizontalPadding);
  TapButton("Done");
  EXPECT_EQ(ownCloses, 1);
  EXPECT_EQ(screen.GetPopupCount(), 1);  // Its own action chose not to close it.

  // This dialog has no close action and is given one that closes it. The count goes from 2 back to
  // 1, and the dialog below, still open, is active again.
  const auto plain = std::make_shared<InputDialog>(
      GetGame().GetImage("PopupOutline"), nullptr,
      std::vector<DialogInput>{{.ButtonName = "MenuBack", .Text = "Shut"}});
  screen.ShowPopup(plain);
  Settle();
  TapButton("Shut");
  EXPECT_EQ(screen.GetPopupCount(), 1);
  EXPECT_EQ(GetActive(), dialog);
}

TEST_F(PopupGameStateTest, ContextUIClosesOnATouchLiftedOutside) {
  PopupGameState& screen = GetScreen();
  int clicks = 0;
  const auto button = std::make_shared<TextTouchButton>("Inside", "Inside");
  button->ReleaseAction = [&] { ++clicks; };
  // A touch inside belongs to the button and leaves the popup open; a touch lifted far away closes
  // it without a further click.
  screen.ShowContextUIWithOutline(button, {300, 50});
  Settle();
  TapButton("Inside");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(screen.GetPopupCount(), 1);

  Tap({900, 600});
  EXPECT_EQ(screen.GetPopupCount(), 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PopupGameStateTest, AContextMenuGetsTheCloseAction) {
  PopupGameState& screen = GetScreen();
  int chosen = 0;
  const auto menu = std::make_shared<ContextMenu>(
      GameMenuItems{std::make_shared<ContextMenuItem>("Pick", [&] { ++chosen; })});
  // The menu is built without a close action and gets one here. Choosing an item therefore runs
  // the item's action and also closes the popup.
  screen.ShowContextUI(menu, {40, 40});
  Settle();
  TapButton("Pick");
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(screen.GetPopupCount(), 0);
}

TEST_F(PopupGameStateTest, AStoppedStateGivesBackTheInputOfItsPopups) {
  const UIElementPtr screenElement = GetActive();
  PopupGameState& other = PushState<PopupGameState>("Other");
  other.ShowBackPopup("left open");
  other.ShowBackPopup("also open");
  Settle();
  ASSERT_NE(GetActive(), screenElement);

  // The state goes while two of its popups are open. If it left them registered for input, the
  // screen below would stay deaf to touches.
  GetGame().PopGameState();
  Settle();
  EXPECT_EQ(GetActive(), screenElement);

  // The screen below answers touches again.
  int clicks = 0;
  Show<TextTouchButton>("Below", "Below")->ReleaseAction = [&] { ++clicks; };
  TapButton("Below");
  EXPECT_EQ(clicks, 1);
}

TEST_F(PopupGameStateTest, ACoveredStateKeepsItsPopups) {
  GetScreen().ShowContinuePopup("Still here");
  Settle();
  // Kept to show that the very same popup comes back, not a new one with the same text.
  const UIElementPtr popup = GetActive();
  PushState<PopupGameState>("Cover");
  EXPECT_FALSE(ShowsText("Still here"));
  GetGame().PopGameState();
  Settle();
  EXPECT_EQ(GetActive(), popup);
  EXPECT_TRUE(ShowsText("Still here"));
  TapButton("Continue");
  EXPECT_EQ(GetScreen().GetPopupCount(), 0);
  // After the cover has gone the popup still closes normally and passes the input to its own
  // screen.
  EXPECT_EQ(GetActive(), GetScreen().GetElement());
}

}  // namespace
}  // namespace Testing
