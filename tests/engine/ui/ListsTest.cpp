/*
 * Drives a swipe list, a flip list and a multi-row menu with simulated touches and keys, then
 * reads back positions, selections and highlights. Each fixture has a function that clears the
 * screen and builds a fresh widget, so one test can go through many cases. MakeRoom fixes the size
 * of the view, which makes the expected offsets simple multiples of a row or slot. Scrolling takes
 * time, so tests let it finish with Settle or Wait before they read a resting position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/KelUI.h"
#include "engine/ui/layout/UIElementWrapper.h"
#include "engine/ui/lists/FlipList.h"
#include "engine/ui/lists/MultiRowMenu.h"
#include "engine/ui/lists/SwipeList.h"
#include "engine/util/Frame.h"
#include "support/ui/WidgetFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// Puts an element alone in the middle of the screen, at a fixed size.
template <typename T>
std::shared_ptr<UIElementWrapper> MakeRoom(std::shared_ptr<T> element, float width, float height) {
  const auto room = std::make_shared<UIElementWrapper>(element);
  room->AlignCenter();
  room->Width = width;
  room->Height = height;
  // The wrapper holds the size and the centring, and the element fills it. The size given here is
  // therefore the size of the element's view.
  element->AlignStretch();
  return room;
}

// The swipe list

class SwipeListTest : public WidgetFixture {
 protected:
  // The view is 100 high and rows are 20, so five rows fit and ten rows can scroll by at most 100.
  // `selected` is not cleared here, so choices add up over several calls within a test.
  SwipeList& ShowList(int count) {
    ClearScreen();
    list = std::make_shared<SwipeList>();
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) items.push_back("Row " + std::to_string(i));
    list->SetItems(items);
    list->ItemHeight = 20;
    list->SelectAction = [this](int item) { selected.push_back(item); };
    Show(MakeRoom(list, 300, 100));
    return *list;
  }
  /// How far the rows are scrolled up.
  float GetOffset() const { return list->ContentLayout.Offset.Y - list->GetItemLayout(0).Offset.Y; }
  // Counts rows from the top of the view, not from the start of the list, and takes fractions:
  // 2.25 is a quarter into the third visible row. Negative numbers lie above the view.
  Vector2 AtRow(float rowsDown) const {
    return list->ContentLayout.Offset + Vector2(50, rowsDown * list->ItemHeight);
  }

  std::shared_ptr<SwipeList> list;
  std::vector<int> selected;
};

TEST_F(SwipeListTest, StepsSnapToWholeRows) {
  using Step = void (SwipeList::*)();
  const Step next = &SwipeList::NextItem;
  // The furthest offset is the row count times 20 minus 100, and never below 0: 100 for ten rows,
  // 20 for six and 0 for three or none. A page is 100, so from 20 the next page would lead to 120
  // and stops at 100, while the previous page would lead to -80 and stops at 0.
  const struct {
    int count;
    std::vector<Step> steps;
    float end;
  } cases[] = {
      {10, {next}, 20},
      {10, {next, next, &SwipeList::PreviousItem}, 20},
      {10, {&SwipeList::LastItem}, 100},
      {10, {next, &SwipeList::PreviousPage}, 0},
      {10, {next, &SwipeList::NextPage}, 100},
      {10, {&SwipeList::LastItem, &SwipeList::FirstItem}, 0},
      {3, {&SwipeList::LastItem}, 0},
      {6, {&SwipeList::LastItem}, 20},
      {0, {next, &SwipeList::LastItem}, 0},
  };
  for (const auto& c : cases) {
    ShowList(c.count);
    // The steps follow one another with no time to settle, so each has to build on the target of
    // the one before it, not on where the rows happen to be.
    for (const Step step : c.steps) (*list.*step)();
    Settle();
    EXPECT_NEAR(GetOffset(), c.end, 0.01f) << c.count << " " << c.steps.size();
  }

  // After a drag, back to the row that it has partly scrolled out.
  ShowList(10);
  // A pull of 2.7 rows, or 54 units, which leaves the list between two rows.
  Drag(AtRow(4), AtRow(1.3f));
  const float dragged = GetOffset();
  // Without this, a drag that did nothing would pass the check below with 0 on both sides.
  ASSERT_GT(dragged, 20);
  list->EnforceEvenItemBounds();
  Settle();
  // Rounds down, not to the nearest row: an offset of 54 goes back to 40, though 60 is closer.
  EXPECT_EQ(GetOffset(), 20 * std::floor(dragged / 20));
}

TEST_F(SwipeListTest, DrawingKeepsTheRowsInView) {
  ShowList(10);
  // Each drag covers 5.5 rows, or 110 units, which is more than the list can scroll. The offset
  // has to stop at 100 all the same.
  Drag(AtRow(4.5f), AtRow(-1));
  Drag(AtRow(4.5f), AtRow(-1));
  EXPECT_EQ(GetOffset(), 100);
  // Two rows take 40 of the 100 units, so the old offset of 100 is no longer possible and the list
  // has to return to its start.
  list->SetItems({"a", "b"});
  Settle();
  EXPECT_EQ(GetOffset(), 0);
}

TEST_F(SwipeListTest, ATapSelectsTheRowUnderIt) {
  ShowList(4);
  Tap(AtRow(2.25f));
  EXPECT_EQ(selected, std::vector<int>{2});
  // Four rows end at 4.0, while the view goes on to 5.0, so this tap is inside the list but on no
  // row.
  Tap(AtRow(4.5f));         // Below the last row.
  Hold(AtRow(1.5f), 1.5f);  // No action for a hold.
  EXPECT_EQ(selected, std::vector<int>{2});
}

TEST_F(SwipeListTest, TheTouchedRowIsFramedAsPressed) {
  ShowList(4);
  list->SetItemOutlineUnpressed(nullptr);
  list->SetItemOutlinePressed(nullptr);  // Ignored: the touched row keeps its frame.
  EXPECT_EQ(list->GetItemOutlineUnpressed(), nullptr);
  ASSERT_NE(list->GetItemOutlinePressed(), nullptr);

  // Right of the texts, where only a frame can colour a row.
  const auto pixelAt = [this](const Screenshot& shot, float rowsDown) {
    const Vector2 at = AtRow(rowsDown) + Vector2(200, 0);
    // Layouts are in UI units and the picture is in pixels, so both coordinates are multiplied by
    // the screen scale.
    return shot.At(static_cast<int>(at.X * Frame::ScreenScale),
                   static_cast<int>(at.Y * Frame::ScreenScale));
  };
  Settle();
  // Taken before the touch as a baseline. It shows rows 1 and 2 alike, so a later difference
  // between them comes from the touch.
  const Screenshot untouched = Capture();
  TouchDown(AtRow(1.5f));
  const Screenshot touched = Capture();
  SaveScreenshot("SwipeList-Touched");
  EXPECT_EQ(pixelAt(untouched, 1.5f), pixelAt(untouched, 2.5f));
  EXPECT_NE(pixelAt(touched, 1.5f), pixelAt(touched, 2.5f));
  EXPECT_EQ(pixelAt(touched, 2.5f), pixelAt(untouched, 2.5f));
  // Lifting the finger on the same row still selects it, so the failed attempt to remove the frame
  // has not disturbed the touch.
  TouchUp(AtRow(1.5f));
  Settle();
  EXPECT_EQ(selected, std::vector<int>{1});
}

// The flip list

class Card : public UIElement, public IFlipListItem {
 public:
  bool IsSelected() const override { return selected; }
  void SetIsSelected(bool value) override { selected = value; }

 private:
  bool selected = false;
};

class FlipListTest : public WidgetFixture {
 protected:
  // Slots are 100 wide, so the default view shows one card at a time. An index in `cards` is also
  // the index in the strip, because both are filled together.
  FlipList& ShowCards(int count, float viewWidth = 100) {
    ClearScreen();
    flip = std::make_shared<FlipList>(100);
    cards.clear();
    for (int i = 0; i < count; ++i) cards.push_back(flip->Add<Card>());
    Show(MakeRoom(flip, viewWidth, 80));
    return *flip;
  }
  /// Where the strip stands, once it has come to rest.
  float GetRestingOffset() {
    // Gives a slide started by a key or a release time to finish.
    Wait(1);
    // Measured at the first card, so there has to be at least one. A full turn of the strip reads
    // as 0 again.
    return flip->ContentLayout.Offset.X - cards[0]->ContentLayout.Offset.X;
  }

  std::shared_ptr<FlipList> flip;
  std::vector<std::shared_ptr<Card>> cards;
};

TEST_F(FlipListTest, KeysStepRoundTheStrip) {
  ShowCards(4);
  // The current and the desired offset are set together. With only one of them changed, the strip
  // would start to slide before the key is pressed.
  flip->SetOffset(300);
  flip->SetDesiredOffset(300);
  flip->SelectedIndex = 3;
  Settle();
  PressAction("MenuRight");
  // The step from the last card leads to the first, and the strip comes to rest there and not one
  // slot past its end.
  EXPECT_EQ(flip->SelectedIndex, 0);
  EXPECT_EQ(GetRestingOffset(), 0);
  EXPECT_TRUE(cards[0]->IsSelected());
  EXPECT_FALSE(cards[3]->IsSelected());

  PressAction("MenuLeft");
  EXPECT_EQ(flip->SelectedIndex, 3);
  Wait(1);
  EXPECT_EQ(cards[3]->ContentLayout.Offset.X, flip->ContentLayout.Offset.X);
  EXPECT_EQ(flip->GetLeftmostElement(), 3);
}

TEST_F(FlipListTest, ReleasingSnapsToTheNearestSlot) {
  // An offset of 150 is exactly halfway between slots 1 and 2 and goes to the lower one, while 151
  // is past the middle and goes up. 49 is just short of the middle and falls back to 0.
  const struct {
    float at;
    int slot;
  } cases[] = {{150, 1}, {151, 2}, {49, 0}};
  for (const auto& c : cases) {
    ShowCards(4);
    flip->SetOffset(c.at);
    flip->SetDesiredOffset(c.at);
    // Only the release matters here: it is what makes the strip snap.
    Tap(flip->ContentLayout.Center());
    Wait(1);
    EXPECT_EQ(flip->GetLeftmostElement(), c.slot) << c.at;
    EXPECT_EQ(cards[c.slot]->ContentLayout.Offset.X, flip->ContentLayout.Offset.X) << c.at;
  }
}

TEST_F(FlipListTest, AFlickMovesOneSlotAndSelectsIt) {
  ShowCards(4);
  const Vector2 center = flip->ContentLayout.Center();
  // Moving to the right brings in the card before the first one, which is the last, number 3. The
  // flick back to the left then leads to 0 again.
  Flick(center - Vector2(40, 0), center + Vector2(40, 0));
  EXPECT_EQ(flip->SelectedIndex, 3);
  Wait(1);
  EXPECT_EQ(flip->GetLeftmostElement(), 3);

  Flick(center + Vector2(40, 0), center - Vector2(40, 0));
  EXPECT_EQ(flip->SelectedIndex, 0);
}

TEST_F(FlipListTest, ADragMovesTheStripWithTheFinger) {
  ShowCards(4);
  const Vector2 center = flip->ContentLayout.Center();
  TouchDown(center);
  // Six small moves add up to 30 units, less than half a slot, so the release below lets the strip
  // fall back to 0.
  for (int i = 1; i <= 6; ++i) TouchMove(center - Vector2(5 * static_cast<float>(i), 0));
  Step(8);
  // The wide tolerance allows the strip to lag a little behind the finger.
  EXPECT_NEAR(flip->ContentLayout.Offset.X - cards[0]->ContentLayout.Offset.X, 30, 10);
  TouchUp(center - Vector2(30, 0));
  EXPECT_EQ(GetRestingOffset(), 0);
}

TEST_F(FlipListTest, CardsThatFitDoNotMove) {
  // Two cards take 200 of the 300 units, so there is nothing to scroll to.
  ShowCards(2, 300);
  const Vector2 center = flip->ContentLayout.Center();
  Drag(center, center - Vector2(80, 0));
  Flick(center, center - Vector2(80, 0));
  EXPECT_EQ(GetRestingOffset(), 0);
  EXPECT_FALSE(flip->CanMove());
}

TEST_F(FlipListTest, ACardFarOffToTheLeftComesRoundToTheRight) {
  ShowCards(4);
  // Without wrapping, the cards would stand at -250, -150, -50 and 50 from the left edge. The
  // strip is 400 long, so the first two come round to 150 and 250. The third still reaches into
  // the view and stays.
  flip->SetOffset(250);
  const float left = flip->ContentLayout.Offset.X;
  EXPECT_EQ(cards[0]->ContentLayout.Offset.X, left + 150);
  EXPECT_EQ(cards[1]->ContentLayout.Offset.X, left + 250);
  EXPECT_EQ(cards[2]->ContentLayout.Offset.X, left - 50);
  EXPECT_THROW(FlipList(0), std::invalid_argument);
  FlipList empty(100);
  empty.SwipeLeft();
  empty.SetSelectedIndex(2);
  // With no cards there is no index 2 to select, so the index stays at 0.
  EXPECT_EQ(empty.SelectedIndex, 0);
}

// The multi-row menu

class MenuItem : public UIElement, public IUISelectable {
 public:
  // All items of a fixture count into the same number, which the item only refers to. The fixture
  // owns it.
  explicit MenuItem(int& selections) : selections(selections) { Width = Height = 40; }
  void SetIsHighLighted(bool value) override { highlighted = value; }
  void Select() override { ++selections; }

  bool highlighted = false;

 private:
  int& selections;
};

class MultiRowMenuTest : public WidgetFixture {
 protected:
  /// Rows of items, each row 200 wide.
  void ShowMenu(const std::vector<int>& rowLengths) {
    ClearScreen();
    menu = std::make_shared<MultiRowMenu>();
    items.clear();
    for (const int length : rowLengths) {
      // A row has to be started before items are added, otherwise AddMenuItem throws. A length of
      // 0 leaves a row with no items.
      menu->StartRow();
      items.emplace_back();
      for (int i = 0; i < length; ++i) {
        auto item = std::make_shared<MenuItem>(selections);
        item->HorizontalPadding = 10;
        menu->AddMenuItem(item);
        items.back().push_back(item);
      }
    }
    Show(MakeRoom(menu, 400, 200));
  }
  // True only if this item is highlighted, no other one is, and the menu itself names it as
  // selected. The row and index must exist.
  bool IsOnlyHighlighted(int row, int index) const {
    for (int r = 0; r < std::ssize(items); ++r) {
      for (int i = 0; i < std::ssize(items[r]); ++i) {
        if (items[r][i]->highlighted != (r == row && i == index)) return false;
      }
    }
    return menu->GetSelectedItem() == items[row][index];
  }
  void Move(const char* direction, int times = 1) {
    for (int i = 0; i < times; ++i) PressAction(direction);
  }

  std::shared_ptr<MultiRowMenu> menu;
  std::vector<std::vector<std::shared_ptr<MenuItem>>> items;
  int selections = 0;
};

TEST_F(MultiRowMenuTest, LeftAndRightRunOnIntoTheNextRow) {
  ShowMenu({3, 2});
  menu->SetVisible(false);
  menu->SetVisible(true);
  EXPECT_TRUE(IsOnlyHighlighted(0, 0));
  // From the first item, three steps go through (0, 1) and (0, 2) to (1, 0). Two more go through
  // (1, 1) and round to the start.
  Move("MenuRight", 3);
  EXPECT_TRUE(IsOnlyHighlighted(1, 0));
  Move("MenuRight", 2);
  EXPECT_TRUE(IsOnlyHighlighted(0, 0));
  Move("MenuLeft");
  EXPECT_TRUE(IsOnlyHighlighted(1, 1));
}

TEST_F(MultiRowMenuTest, HiddenItemsAreSkipped) {
  ShowMenu({3, 3});
  items[0][1]->SetVisible(false);
  items[1][0]->SetVisible(false);
  Relayout();
  Move("MenuRight");
  EXPECT_TRUE(IsOnlyHighlighted(0, 2));
  Move("MenuRight");
  EXPECT_TRUE(IsOnlyHighlighted(1, 1));
  Move("MenuUp");
  // The item straight above is hidden and its two neighbours are equally near, so either will do.
  EXPECT_TRUE(IsOnlyHighlighted(0, 0) || IsOnlyHighlighted(0, 2));
  EXPECT_FALSE(items[0][1]->highlighted);
}

TEST_F(MultiRowMenuTest, UpAndDownGoToTheNearestItem) {
  ShowMenu({5, 2});
  Move("MenuRight", 4);
  ASSERT_TRUE(IsOnlyHighlighted(0, 4));
  Move("MenuDown");
  EXPECT_TRUE(IsOnlyHighlighted(1, 1));
  Move("MenuDown");  // Round to the first row.
  // The item above (1, 1) is chosen. The menu does not remember that the way down began in the
  // fifth column.
  EXPECT_TRUE(IsOnlyHighlighted(0, 1));
}

TEST_F(MultiRowMenuTest, SelectChoosesOnceAndMovesNothing) {
  ShowMenu({3, 2});
  Move("MenuRight");
  PressAction("MenuSelect");
  EXPECT_EQ(selections, 1);
  EXPECT_TRUE(IsOnlyHighlighted(0, 1));
}

TEST_F(MultiRowMenuTest, ATapHighlightsAndChoosesTheItem) {
  ShowMenu({3, 2});
  Tap(*items[1][1]);
  EXPECT_EQ(selections, 1);
  EXPECT_TRUE(IsOnlyHighlighted(1, 1));

  // The items have 10 units of padding at their sides, so 5 units past the edge of the first one
  // is inside the menu but on no item.
  const UILayout& first = items[0][0]->ContentLayout;
  Tap(first.Offset + Vector2(first.Width + 5, 5));  // Between two items.
  EXPECT_EQ(selections, 1);
  EXPECT_TRUE(IsOnlyHighlighted(1, 1));
}

TEST_F(MultiRowMenuTest, MenusWithoutVisibleItemsIgnoreTheKeys) {
  ShowMenu({});
  for (const char* key : {"MenuRight", "MenuLeft", "MenuUp", "MenuDown", "MenuSelect"}) Move(key);
  EXPECT_EQ(menu->GetSelectedItem(), nullptr);

  // One row has only hidden items and the other has none at all. The search for the next item has
  // to give up here and not go round forever.
  ShowMenu({2, 0});
  for (const auto& item : items[0]) item->SetVisible(false);
  Relayout();
  for (const char* key : {"MenuRight", "MenuLeft", "MenuUp", "MenuDown"}) Move(key);
  EXPECT_EQ(selections, 0);
  EXPECT_THROW(MultiRowMenu().AddMenuItem(std::make_shared<MenuItem>(selections)),
               std::logic_error);
}

}  // namespace
}  // namespace Testing
