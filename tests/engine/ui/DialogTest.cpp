/*
 * Checks how dialogs turn taps and named actions into calls of their inputs, and when they close.
 * Each test builds a list of inputs, shows it in a popup and then reads which captions were fired,
 * which one is highlighted and how many popups are left. Inputs are found by button name, while
 * captions tell apart inputs that share one. The directional-input switch and the store type are
 * static, so tests that change them have to put them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/KelGame.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/buttons/DialogButton.h"
#include "engine/ui/buttons/LogoTouchButton.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/dialogs/AboutDialog.h"
#include "engine/ui/dialogs/InputDialog.h"
#include "engine/ui/dialogs/SimpleInputDialog.h"
#include "engine/ui/layout/Stacks.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/ui/widgets/NinePatch.h"
#include "engine/ui/widgets/TextBlock.h"
#include "engine/util/AppStore.h"
#include "support/ui/WidgetFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

class DialogTest : public WidgetFixture {
 protected:
  void TearDown() override {
    // The switch outlives the fixture, and a later test expects to start with it off.
    KelGame::UseDirectionalInputInDialogs = false;
    WidgetFixture::TearDown();
  }

  // The caption is both the button's text and the mark left in the fired list. The action holds
  // its own copy of it, since it runs long after this call has returned. Pass false for closes to
  // press more than once in the same dialog.
  DialogInput Input(std::string name, std::string caption, bool closes = true) {
    return {.ButtonName = std::move(name),
            .Text = caption,
            .Action = [this, caption] { fired.push_back(caption); },
            .CloseOnInput = closes};
  }
  std::shared_ptr<InputDialog> Open(std::vector<DialogInput> inputs) {
    auto dialog = GetScreen().ShowPopup("Choose", std::move(inputs));
    Settle();
    return dialog;
  }
  // The highlight is read from the yellow text color. A button can hold other text ahead of its
  // caption, so the last block is taken. An empty result means that nothing is highlighted.
  std::vector<std::string> GetHighlighted() const {
    std::vector<std::string> captions;
    for (const auto& button : FindAll<DialogButton>()) {
      const auto caption = FindAll<TextBlock>(button).back();
      if (caption->TextColor == KelColor::Yellow) captions.push_back(caption->GetText());
    }
    return captions;
  }

  std::vector<std::string> fired;
};

TEST_F(DialogTest, DirectionalInputMovesTheHighlightRound) {
  KelGame::UseDirectionalInputInDialogs = true;
  Open({Input("One", "One", false), Input("Two", "Two", false), Input("Three", "Three", false)});
  EXPECT_EQ(GetHighlighted(), std::vector<std::string>{"One"});
  // Left from the first entry wraps round to the last, and right from there comes back to the
  // first.
  PressAction("MenuLeft");
  EXPECT_EQ(GetHighlighted(), std::vector<std::string>{"Three"});
  PressAction("MenuRight");
  EXPECT_EQ(GetHighlighted(), std::vector<std::string>{"One"});
  PressAction("MenuRight");
  PressAction("Continue");
  EXPECT_EQ(fired, std::vector<std::string>{"Two"});
}

TEST_F(DialogTest, ContinueFiresTheHighlightedInputAlone) {
  KelGame::UseDirectionalInputInDialogs = true;
  // The highlighted input does nothing, and a second input of the same name waits.
  Open({{.ButtonName = "Other", .Text = "Idle", .CloseOnInput = false},
        Input("Continue", "Go", false)});
  // Confirming goes to "Idle", which has no action. Looking the name up among the inputs instead
  // would fire "Go".
  PressAction("Continue");
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(GetScreen().GetPopupCount(), 1);
}

TEST_F(DialogTest, ALoneButtonIsNeverHighlighted) {
  KelGame::UseDirectionalInputInDialogs = true;
  Open({Input("Continue", "Only", false)});
  PressAction("MenuLeft");
  PressAction("MenuRight");
  EXPECT_TRUE(GetHighlighted().empty());
  EXPECT_TRUE(fired.empty());
}

TEST_F(DialogTest, APressFromBeforeTheDialogDoesNotFireIt) {
  // This first dialog only tells where the button will be, since the same input is laid out at the
  // same place again.
  Open({Input("Continue", "Late")});
  const Vector2 at = CenterOf(*GetButton("Late"));
  GetScreen().CloseAllPopups();
  Settle();

  // The finger goes down while no dialog is open. Its release over the new button is no click,
  // because the press did not begin there; the later tap shows that the button itself works.
  TouchDown(at);
  Open({Input("Continue", "Late")});
  TouchUp(at);
  Settle();
  EXPECT_TRUE(fired.empty());
  TapButton("Late");
  EXPECT_EQ(fired, std::vector<std::string>{"Late"});
}

TEST_F(DialogTest, OfTwoInputsWithOneNameOnlyTheFirstFires) {
  Open({Input("Continue", "First", false), Input("Continue", "Second", false)});
  PressAction("Continue");
  // A tap sends the button's name, not its identity, so "Second" ends up at the first input named
  // "Continue".
  TapButton("Second");
  EXPECT_EQ(fired, (std::vector<std::string>{"First", "First"}));
}

TEST_F(DialogTest, AClosingInputClosesBeforeItActs) {
  std::vector<int> openPopups;
  Open({{.ButtonName = "Continue", .Text = "Close", .Action = [&] {
           openPopups.push_back(GetScreen().GetPopupCount());
         }}});
  TapButton("Close");
  // The action saw no open popup, so it can open another one without having it closed straight
  // away.
  EXPECT_EQ(openPopups, std::vector<int>{0});

  // Without a close action the dialog stays, but still acts.
  const auto dialog =
      std::make_shared<InputDialog>(GetGame().GetImage("PopupOutline"), nullptr,
                                    std::vector<DialogInput>{Input("Continue", "Stay")});
  // The input still asks to close, but the function called for that does nothing, so the count
  // stays at 1.
  dialog->SetCloseAction([] {});
  GetScreen().ShowPopup(dialog);
  Settle();
  TapButton("Stay");
  EXPECT_EQ(fired, std::vector<std::string>{"Stay"});
  EXPECT_EQ(GetScreen().GetPopupCount(), 1);
}

TEST_F(DialogTest, NewFramesReachEveryButton) {
  const auto dialog = Open({Input("A", "A"), Input("B", "B")});
  const auto frame = GetGame().GetImage("Button20x20Unpressed");
  // The buttons exist by now, so the dialog has to pass the frame on to each of them.
  dialog->SetUnpressedNinePatch(frame);
  for (const auto& button : FindAll<DialogButton>(dialog)) {
    EXPECT_EQ(std::dynamic_pointer_cast<NinePatch>(button->GetChild())->Image, frame);
  }
}

TEST_F(DialogTest, AStretchedButtonKeepsGlyphAndCaptionAtItsLeft) {
  // Gives the button a picture before it is built, so that there is a glyph to measure.
  KelInputManager::Instance->SetButtonImage(Buttons::A, GetGame().GetImage("ArrowRight"));
  const auto button = Show<DialogButton>("Continue", "Go");
  button->SetAlignment(EHorizontalAlignment::Stretch, EVerticalAlignment::Stretch);
  // The earlier layout was made for the unstretched size.
  Relayout();
  const auto glyph = FindAll<ImageElement>(button).at(0);
  const auto caption = FindAll<TextBlock>(button).back();
  // Leaves a little room beyond the text padding. A row centred across the stretched button would
  // put the glyph well past this.
  const float inset = TextTouchButton::DefaultTextHorizontalPadding + 10 * KelUI::DefaultScale;
  EXPECT_LT(glyph->Layout.Offset.X, button->Layout.Offset.X + inset);
  EXPECT_EQ(caption->Layout.Offset.X, glyph->Layout.Right());
  // Both sit at the top of a row that is centred in the button's height.
  EXPECT_EQ(caption->Layout.Offset.Y, glyph->Layout.Offset.Y);
  const auto row = FindAll<HorizontalStack>(button).at(0);
  EXPECT_NEAR(row->Layout.Center().Y, button->Layout.Center().Y, 1);
}

TEST_F(DialogTest, ASimpleDialogFiresOnAnyRelease) {
  int closes = 0;
  const auto dialog = std::make_shared<SimpleInputDialog>(
      std::make_shared<TextBlock>("Plain"), std::vector<DialogInput>{Input("Continue", "Go")});
  // The close action only counts, so the dialog stays up and can be tapped a second time.
  dialog->CloseAction = [&] { ++closes; };
  GetScreen().ShowPopup(dialog);
  Settle();
  PressAction("Continue");
  EXPECT_EQ(fired, std::vector<std::string>{"Go"});
  EXPECT_EQ(closes, 1);
  TapButton("Go");
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(DialogTest, APopupShowsItsText) {
  GetScreen().ShowPopup(
      std::make_shared<Popup>("Body text", std::vector<DialogInput>{Input("Continue", "Fine")}));
  Settle();
  EXPECT_TRUE(ShowsText("Body text"));
  TapButton("Fine");
  EXPECT_EQ(GetScreen().GetPopupCount(), 0);
}

TEST_F(DialogTest, AnAboutBoxWhereNoLinkOpensHasOnlyContinue) {
  // The store type is static, so the old one is kept and put back at the end.
  const EAppStore store = AppStore::StoreType;
  AppStore::StoreType = EAppStore::N3DS;
  AboutDialog::GameNameAndVersion = std::string("Ombrin 1.0");
  GetScreen().ShowPopup(std::make_shared<AboutDialog>());
  Settle();
  EXPECT_TRUE(ShowsText("Ombrin 1.0"));
  EXPECT_EQ(FindAll<DialogButton>().size(), 1u);
  EXPECT_EQ(FindAll<LogoTouchButton>().size(), 2u);
  // Both logos are still shown for this store, but a tap on them opens nothing and leaves the box
  // alone.
  TapButton("Facebook");
  TapButton("Twitter");
  EXPECT_EQ(GetScreen().GetPopupCount(), 1);
  TapButton("Continue");
  EXPECT_EQ(GetScreen().GetPopupCount(), 0);
  AppStore::StoreType = store;
}

}  // namespace
}  // namespace Testing
