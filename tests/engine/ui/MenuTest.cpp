/*
 * Drives game menus and options menus with simulated key actions and taps, then checks the
 * selection, the order of callbacks and the captions on show. The game menu fixture gives its
 * items actions that append to one log, so the log's order is the order of the calls. The options
 * fixture ties rows to a test's local variables through a getter and a counting setter. When a
 * test changes such a variable itself, it has to ask the row or menu to update its binding before
 * the caption follows. Both show helpers clear the screen first, so one test can show several
 * menus in turn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/KelGame.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/buttons/ImageTouchButton.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/menus/GameMenu.h"
#include "engine/ui/menus/GameMenuButton.h"
#include "engine/ui/options/OptionsMenu.h"
#include "engine/ui/options/OptionsMenuItems.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/ui/widgets/TextBlock.h"
#include "support/ui/WidgetFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

class GameMenuTest : public WidgetFixture {
 protected:
  // The name is captured by value because the loop's string is gone by the time an item is chosen.
  GameMenuItems MakeItems(int count) {
    GameMenuItems items;
    for (int i = 0; i < count; ++i) {
      const std::string name = "Item " + std::to_string(i);
      items.push_back(std::make_shared<GameMenuItem>(name, [this, name] { log.push_back(name); }));
    }
    return items;
  }
  GameMenu& ShowMenu(const GameMenuItems& items, int defaultSelection = 0) {
    ClearScreen();
    menu = std::make_shared<GameMenu>(
        items, [this] { log.push_back("exit"); }, defaultSelection);
    Show(menu);
    return *menu;
  }
  // Picks captions by their text colour and not by SelectedIndex, so it tests what the player
  // sees. The result is empty when no caption has the highlight colour.
  std::vector<std::string> GetHighlighted() const {
    std::vector<std::string> captions;
    for (const auto& block : FindAll<TextBlock>(menu)) {
      if (block->TextColor == menu->TextHighlightColor) captions.push_back(block->GetText());
    }
    return captions;
  }

  std::shared_ptr<GameMenu> menu;
  std::vector<std::string> log;
};

TEST_F(GameMenuTest, TheDefaultSelectionIsHighlightedAndKeptInRange) {
  ShowMenu(MakeItems(3), 2);
  EXPECT_EQ(GetHighlighted(), std::vector<std::string>{"Item 2"});
  // With three items the valid indexes are 0 to 2, so 7 is pulled down to 2 and -4 up to 0.
  ShowMenu(MakeItems(3), 7);
  EXPECT_EQ(menu->SelectedIndex, 2);
  ShowMenu(MakeItems(3), -4);
  EXPECT_EQ(menu->SelectedIndex, 0);
  // An empty menu has no index to clamp to. Selecting and stepping must still return without
  // running an action.
  ShowMenu({}, 3);
  PressAction("MenuSelect");
  PressAction("MenuNext");
  EXPECT_TRUE(log.empty());
}

TEST_F(GameMenuTest, OnATouchOnlyDeviceNoCaptionChangesColour) {
  // The option has to be set before the restart. The assertion stops the test if it did not take
  // effect, since the colour check would then be about the wrong mode.
  Options.Touch = true;
  Restart();
  ASSERT_TRUE(KelGame::IsTouchOnly);
  ShowMenu(MakeItems(3), 1);
  PressAction("MenuNext");
  // The selection still moves from 1 to 2 on such a device; only the colouring is left out.
  EXPECT_EQ(menu->SelectedIndex, 2);
  EXPECT_TRUE(GetHighlighted().empty());
}

TEST_F(GameMenuTest, ChoosingRunsTheActionsInOrderOnce) {
  auto items = MakeItems(2);
  items[1]->ExitOnSelect = true;
  items[1]->AfterExitAction = [this] { log.push_back("after"); };
  ShowMenu(items, 1);
  PressAction("MenuSelect");
  // The item's own action comes first, then the menu's exit action, then the item's after-exit
  // action. An action that relies on the menu being left belongs in the last.
  EXPECT_EQ(log, (std::vector<std::string>{"Item 1", "exit", "after"}));

  // A tap chooses too, and leaves the selection where it was.
  log.clear();
  TapButton("Item 0");
  // Item 0 does not set ExitOnSelect, so its tap logs no exit.
  EXPECT_EQ(log, std::vector<std::string>{"Item 0"});
  EXPECT_EQ(menu->SelectedIndex, 1);
}

TEST_F(GameMenuTest, BackLeavesOnlyAMenuThatCanBeLeft) {
  ShowMenu(MakeItems(2));
  PressAction("MenuBack");
  EXPECT_EQ(log, std::vector<std::string>{"exit"});
  // The log already holds one exit, so a size that stays at 1 shows that the second press did
  // nothing.
  menu->ExitAction = nullptr;
  PressAction("MenuBack");
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(GameMenuTest, TheSelectionSkipsHiddenItems) {
  ShowMenu(MakeItems(3));
  // With index 1 hidden, stepping goes from 0 to 2, wraps to 0, and backwards wraps to 2 again.
  menu->GetChildren()[1]->SetVisible(false);
  Relayout();
  PressAction("MenuNext");
  EXPECT_EQ(menu->SelectedIndex, 2);
  PressAction("MenuNext");
  EXPECT_EQ(menu->SelectedIndex, 0);
  PressAction("MenuPrevious");
  EXPECT_EQ(menu->SelectedIndex, 2);

  for (const auto& child : menu->GetChildren()) child->SetVisible(false);
  PressAction("MenuNext");  // Ends, though nothing can be selected.
  EXPECT_TRUE(log.empty());
}

TEST_F(GameMenuTest, AnImageItemShowsItsImage) {
  auto items = MakeItems(2);
  items[1]->Image = GetGame().GetImage("Help");
  ShowMenu(items);
  const auto host = Show<ImageElement>();
  host->SetAlignment(EHorizontalAlignment::Right, EVerticalAlignment::Top);
  // Stepping to item 1 puts that item's image into the host. Item 0 has no image, which is why a
  // single image button is found.
  menu->ImageHost = host;
  EXPECT_EQ(FindAll<ImageTouchButton>(menu).size(), 1u);
  items[1]->UIElement->SetColor(KelColor::Red);  // Changes nothing on an image.
  PressAction("MenuNext");
  EXPECT_EQ(host->GetImage(), items[1]->Image);
  Tap(*FindAll<ImageTouchButton>(menu).at(0));
  EXPECT_EQ(log, std::vector<std::string>{"Item 1"});
}

// Options

class OptionsMenuTest : public WidgetFixture {
 protected:
  // The binding refers to the variable itself, so the variable must live as long as the row is in
  // use. Only writes made by a row raise the counter; a test's direct assignments do not.
  template <typename T>
  OptionBinding<T> Bind(T& value) {
    return {[&value] { return value; },
            [this, &value](T v) {
              value = v;
              ++writes;
            }};
  }
  OptionsMenu& ShowRows(const OptionsMenu::Items& rows) {
    ClearScreen();
    menu = Show<OptionsMenu>(rows);
    menu->AlignCenter();
    Relayout();
    return *menu;
  }
  std::string GetShown(const OptionsMenuItem& row) const { return row.GetValueText().GetText(); }

  std::shared_ptr<OptionsMenu> menu;
  int writes = 0;
};

TEST_F(OptionsMenuTest, ABooleanRowFlips) {
  // Inverting swaps the captions and nothing else: a false value reads "Yes", yet the key still
  // turns the variable from false to true.
  for (const bool invert : {false, true}) {
    bool music = false;
    int changes = 0;
    const auto row =
        std::make_shared<BooleanOptionsMenuItem>("Music", Bind(music), "No", "Yes", invert);
    row->ValueChangedAction = [&] { ++changes; };
    ShowRows({row});
    EXPECT_EQ(GetShown(*row), invert ? "Yes" : "No");
    PressAction("MenuRight");
    EXPECT_TRUE(music);
    EXPECT_EQ(GetShown(*row), invert ? "No" : "Yes");
    EXPECT_EQ(changes, 1);
    // The button is found by the caption it has at this moment, which depends on the inversion.
    TapButton(invert ? "No" : "Yes");
    EXPECT_FALSE(music);
  }
}

TEST_F(OptionsMenuTest, AnEnumerationRowCyclesRound) {
  // Index 2 is the last of three, so right wraps to 0 and left wraps back to 2. A tap steps
  // forwards like the right key.
  int ground = 2;
  const auto row = std::make_shared<EnumerationOptionsMenuItem>(
      "Ground", Bind(ground), std::vector<std::string>{"None", "Circle", "Plane"});
  ShowRows({row});
  EXPECT_EQ(GetShown(*row), "Plane");
  PressAction("MenuRight");
  EXPECT_EQ(ground, 0);
  PressAction("MenuLeft");
  EXPECT_EQ(ground, 2);
  TapButton("Plane");
  EXPECT_EQ(ground, 0);
  // There is no fourth name, let alone a sixth. An index without a caption is reported by an
  // exception and not clamped.
  ground = 5;
  EXPECT_THROW(row->UpdateBinding(), std::out_of_range);
}

TEST_F(OptionsMenuTest, ChangingAValueMovesNothing) {
  bool music = false;
  int ground = 0;
  const auto flag = std::make_shared<BooleanOptionsMenuItem>("Music", Bind(music), "No", "Yes");
  // The names differ widely in length, so a row sized to its current caption would shift when "A"
  // becomes "Circular Base".
  const auto choice = std::make_shared<EnumerationOptionsMenuItem>(
      "Ground", Bind(ground), std::vector<std::string>{"A", "Circular Base", "Base"});
  ShowRows({flag, choice});
  // These are copies of the layouts, taken before the values change, so the later layout pass
  // cannot alter them.
  const std::vector<UILayout> before = {menu->Layout, flag->GetValueText().Layout,
                                        choice->GetValueText().Layout, FindButton("No")->Layout};
  // Guards the comparison below, which would also pass if nothing had been laid out.
  EXPECT_GT(before[3].Width, 0);

  music = true;
  ground = 1;
  menu->UpdateBindings();
  Relayout();
  ASSERT_EQ(GetShown(*flag), "Yes");
  const std::vector<UILayout> after = {menu->Layout, flag->GetValueText().Layout,
                                       choice->GetValueText().Layout, FindButton("Yes")->Layout};
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(after[i].Offset, before[i].Offset) << i;
    EXPECT_EQ(after[i].Width, before[i].Width) << i;
  }
}

TEST_F(OptionsMenuTest, NumberRowsStepWithinTheirBounds) {
  // The count starts at its upper bound of 10, and 0 is the lower one. Steps beyond either leave
  // the value as it is.
  int count = 10;
  float share = 1;
  const auto integer = std::make_shared<IntegerOptionsMenuItem>("Count", Bind(count));
  const auto percent = std::make_shared<PercentOptionsMenuItem>("Share", Bind(share));
  ShowRows({integer, percent});
  PressAction("MenuRight");
  EXPECT_EQ(count, 10);
  EXPECT_EQ(writes, 1);  // Written again at the bound.
  count = 0;
  integer->UpdateBinding();
  TapButton("Left");
  EXPECT_EQ(count, 0);
  EXPECT_EQ(GetShown(*integer), "0");

  PressAction("MenuNext");
  PressAction("Right");
  EXPECT_EQ(share, 1);
  // These fractions are exact in binary, so 62.5 and 37.5 are true halves. They go to the even
  // neighbour, 62 and 38, where rounding halves up would give 63.
  for (const auto& [value, shown] : {std::pair{0.625f, "62%"}, {0.375f, "38%"}, {0.5f, "50%"}}) {
    share = value;
    percent->UpdateBinding();
    EXPECT_EQ(GetShown(*percent), shown);
  }
  // The loop leaves the share at 0.5. The key and the row's first button each take off a tenth,
  // giving 0.4 and then 0.3.
  PressAction("MenuLeft");
  EXPECT_FLOAT_EQ(share, 0.4f);
  Tap(*FindAll<TouchButton>(percent).at(0));
  EXPECT_FLOAT_EQ(share, 0.3f);
}

TEST_F(OptionsMenuTest, AContinuousRowFollowsTheAxes) {
  float share = 0.3f;
  const auto row = std::make_shared<PercentOptionsMenuItem>("Share", Bind(share));
  row->IsContinuous = true;
  ShowRows({row});
  // The key is held on the device across 60 frames instead of being pressed once, because a
  // continuous row changes for as long as the input lasts.
  GetDevice().KeyDown(Host::KeyCode::Right);
  Step(60);
  GetDevice().KeyUp(Host::KeyCode::Right);
  Settle();
  EXPECT_NEAR(share, 0.5f, 0.01f);
  EXPECT_EQ(GetShown(*row), "50%");
}

TEST_F(OptionsMenuTest, ATouchSelectsARowQuietly) {
  bool a = false;
  bool b = false;
  bool c = false;
  const auto third = std::make_shared<BooleanOptionsMenuItem>("C", Bind(c), "off", "on");
  ShowRows({std::make_shared<BooleanOptionsMenuItem>("A", Bind(a), "off", "on"),
            std::make_shared<BooleanOptionsMenuItem>("B", Bind(b), "off", "on"), third});
  EXPECT_EQ(menu->SelectedIndex, 0);
  // The first text in a row is its name, so this tap lands on the row but not on its value button.
  const auto names = FindAll<TextBlock>(third);
  ASSERT_FALSE(names.empty());
  Tap(*names.front());
  EXPECT_EQ(menu->SelectedIndex, 2);
  EXPECT_EQ(names.front()->TextColor, OptionsMenuItem::ItemHighlightColor);
  Tap(*FindAll<TextTouchButton>(third).at(0));
  // This also proves that the tap on the name changed nothing: had it flipped the value, the
  // second tap would have turned it off again.
  EXPECT_TRUE(c);
  EXPECT_FALSE(a);
}

TEST_F(OptionsMenuTest, AnActionRowAndAnEmptyMenu) {
  int runs = 0;
  ShowRows({std::make_shared<ActionOptionsMenuItem>("Reset", [&] { ++runs; })});
  PressAction("MenuSelect");
  EXPECT_EQ(runs, 1);
  TapButton("...");
  EXPECT_EQ(runs, 2);

  // Without rows, updating, stepping and selecting have nothing to work on, and the count from the
  // earlier menu stays at 2.
  ShowRows({});
  menu->UpdateBindings();
  PressAction("MenuNext");
  PressAction("MenuSelect");
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace Testing
