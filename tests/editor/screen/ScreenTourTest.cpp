/*
 * Walks one fixed route through the editor's popups, once for each entry in a list of screens, and
 * passes a name for each stop to Look, which takes the picture and checks the layout. The route is
 * a single long test: each tap relies on the popup that the step before left on top, so a step
 * cannot be moved or dropped alone. The popup counts of zero along the way prove that a section
 * has closed all that it opened. It begins with Launch, so the welcome pages are part of the tour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/screen/Ravadove.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/buttons/TouchButton.h"
#include "engine/ui/widgets/TextBlock.h"
#include "support/editor/EditorFixture.h"

namespace Testing {
namespace {

// One set of launch options for the tour. Name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores; it also starts the name of each picture.
struct Screen {
  const char* Name;
  int Width;
  int Height;
  float Dpi;
  bool Touch;
};

/// Opens every menu, help page and question of the editor in turn, and checks that each fits on
/// the screen with no text or button over another. With OMBRIN_SCREENSHOTS set, it leaves a
/// picture of each for a person to look at.
class ScreenTourTest : public EditorFixture, public testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    Options.Width = GetParam().Width;
    Options.Height = GetParam().Height;
    Options.Dpi = GetParam().Dpi;
    Options.Touch = GetParam().Touch;
  }

  // The picture is taken before the checks, so a screen that fails them still leaves one. Parts
  // are gathered only from below the element that has the input, so a popup is not compared with
  // what it covers.
  void Look(const std::string& name) {
    Settle();
    SaveScreenshot(std::string(GetParam().Name) + "-" + name);
    const Kelvane::KelUI& ui = GetGame().GetUserInterface();
    const Kelvane::UILayout screen(ui.OffsetX, ui.OffsetY, ui.Width, ui.Height);
    const Kelvane::UIElementPtr root = ui.ActiveInputUIElement;

    std::vector<Kelvane::UIElementPtr> parts;
    for (const auto& text : FindAll<Kelvane::TextBlock>(root)) {
      if (!text->GetText().empty()) parts.push_back(text);
    }
    for (const auto& button : FindAll<Kelvane::TouchButton>(root)) parts.push_back(button);
    // With no parts the loops below would pass without checking a thing. The assertion ends this
    // look only; the tour goes on.
    ASSERT_FALSE(parts.empty()) << name;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const Kelvane::UILayout& box = parts[i]->ContentLayout;
      EXPECT_TRUE(screen.Contains(box)) << name << ": part " << i << " leaves the screen";
      // Starting at i + 1 compares each pair once: three parts give 0-1, 0-2 and 1-2. Containment
      // is tried both ways, as either of the two may be the outer one.
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        if (IsInside(*parts[i], *parts[j]) || IsInside(*parts[j], *parts[i])) continue;
        EXPECT_FALSE(Overlap(box, parts[j]->ContentLayout))
            << name << ": parts " << i << " and " << j << " overlap";
      }
    }
  }

 private:
  /// A caption inside its button is no overlap.
  static bool IsInside(const Kelvane::UIElement& inner, const Kelvane::UIElement& outer) {
    // Only a button excuses what lies within it. A text wholly inside another text still counts as
    // an overlap.
    return outer.ContentLayout.Contains(inner.ContentLayout) &&
           dynamic_cast<const Kelvane::TouchButton*>(&outer) != nullptr;
  }
  // On both axes each box must begin more than half a unit before the other ends. Against a box
  // that ends at 100, one that starts at 99.6 passes, since 100.1 is not below 100, while one that
  // starts at 99 overlaps.
  static bool Overlap(const Kelvane::UILayout& a, const Kelvane::UILayout& b) {
    // Touching edges are no overlap.
    return a.Offset.X + 0.5f < b.Right() && b.Offset.X + 0.5f < a.Right() &&
           a.Offset.Y + 0.5f < b.Bottom() && b.Offset.Y + 0.5f < a.Bottom();
  }
};

TEST_P(ScreenTourTest, EveryMenuAndPageFits) {
  Launch();
  Look("welcome");
  PressAction("ContinueOrBack");
  Look("welcome-2");
  PressAction("ContinueOrBack");
  Settle();
  ASSERT_EQ(GetPopupCount(), 0);
  Look("editor");

  TapButton("MainMenu");
  Look("main-menu");
  Choose({"Help"});
  Look("help-menu");
  Choose({"Control Overview"});
  Look("overview-1");
  TapButton("Continue");
  Look("overview-2");
  TapButton("Continue");
  // Continue on a help page leads back to the help menu, where the next page is chosen.
  for (const char* page : {"About Rendering", "How to Resize a Model"}) {
    Choose({page});
    Look(page);
    TapButton("Continue");
  }
  TapButton("Back");
  Choose({"Options"});
  Look("options");
  TapButton("Back");
  for (const char* page : {"About Ombrin", "About Sample Models", "Credits"}) {
    Choose({page});
    Look(page);
    TapButton("Continue");
  }
  // This Continue belongs to the main menu itself and closes it.
  TapButton("Continue");
  ASSERT_EQ(GetPopupCount(), 0);

  TapButton("ShowDiskMenu");
  Look("disk-menu");
  Choose({"New Model"});
  Look("new-model-menu");
  TapButton("Cancel");
  TapButton("ShowDiskMenu");
  Choose({"Export/Import"});
  Look("export-import-menu");
  TapButton("Back");
  TapButton("Back");

  TapButton("ShowColorMenu");
  Look("color-menu");
  Choose({"Color Help"});
  Look("color-help");
  TapButton("Continue");
  // The colour menu has to be opened again after Color Help, but not after Materials Help, which
  // returns to it.
  TapButton("ShowColorMenu");
  Choose({"Materials Help"});
  Look("materials-help");
  TapButton("Continue");
  Choose({"Palette Options"});
  Look("palette-menu");
  TapButton("Back");
  TapButton("Back");
  ASSERT_EQ(GetPopupCount(), 0);

  TapButton("ShowHelp");
  Look("draw-help");
  TapButton("Continue");
  TapButton("ToolModeSelection");
  Look("select-tool");
  TapButton("ShowHelp");
  Look("select-help");
  TapButton("Continue");
  TapButton("Text");
  AnswerPrompt("Ombrin");
  Look("paste-mode");
  TapButton("ShowHelp");
  Look("paste-help");
  // The paste help lies on the tool's own, which the same click opened.
  TapButton("Continue");
  TapButton("Continue");
  EXPECT_EQ(GetPopupCount(), 0);
}

// The first two differ only in density, and Upright420 is Phone420 turned on its side. The last
// argument ends each test's name with the screen's name in place of a number.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenTourTest,
                         testing::Values(Screen{"Desktop96", 1280, 720, 96, false},
                                         Screen{"Desktop200", 1280, 720, 200, false},
                                         Screen{"Phone420", 1920, 1080, 420, true},
                                         Screen{"Upright420", 1080, 1920, 420, true},
                                         Screen{"Small", 800, 480, 160, true},
                                         Screen{"Large200", 1920, 1080, 200, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Testing
