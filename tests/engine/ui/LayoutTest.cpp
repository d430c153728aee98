/*
 * Checks where the layout containers put their children, against positions worked out by hand.
 * Most tests build a container as a local variable, give it a rectangle through SetLayout and then
 * read the Layout of its children, which means nothing before that call. The tests about touches
 * and the panel's outline put the container on the screen instead, so they need a Relayout before
 * they tap or measure. Boxes of known size serve as children, which keeps the sums short.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/KelGame.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/layout/AbsoluteElementWrapper.h"
#include "engine/ui/layout/Dock.h"
#include "engine/ui/layout/HorizontalWrapPanel.h"
#include "engine/ui/layout/OverlayStack.h"
#include "engine/ui/layout/Stacks.h"
#include "engine/ui/states/ContextUIElementWrapper.h"
#include "engine/ui/widgets/Panel.h"
#include "support/ui/WidgetFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

// A bare element with a fixed size and no behaviour. Add returns the child, so tests can set a box
// up or keep it in the same statement.
UIElementPtr Box(float width, float height) {
  auto box = std::make_shared<UIElement>();
  box->Width = width;
  box->Height = height;
  return box;
}

struct Placed {
  float start;
  float length;
};

// Takes the children in list order and doesn't leave out hidden ones.
std::vector<Placed> VerticalPlaces(ListUIElement& list) {
  std::vector<Placed> places;
  for (const auto& child : list.GetChildren()) {
    places.push_back({child->Layout.Offset.Y, child->Layout.Height});
  }
  return places;
}

void ExpectPlaces(const std::vector<Placed>& actual, const std::vector<Placed>& expected) {
  // A wrong count ends the comparison here, before the loop could read past the end of the shorter
  // list.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    // The tolerance is for thirds, which are written with three decimals in the expected values.
    EXPECT_NEAR(actual[i].start, expected[i].start, 0.01f) << i;
    EXPECT_NEAR(actual[i].length, expected[i].length, 0.01f) << i;
  }
}

class LayoutTest : public WidgetFixture {};

TEST_F(LayoutTest, AVerticalStackSharesWhatIsLeftAmongItsGreedyChildren) {
  VerticalStack stack;
  stack.AlignStretch();
  stack.ChildSpacing = 5;
  stack.Add(Box(10, 10));
  stack.Add(Box(10, 20))->Greedy = true;
  stack.Add(Box(10, 30));
  stack.SetLayout({0, 0, 50, 100}, nullptr);
  // Of the 100 units, 10 and 30 go to the fixed boxes and 10 to the two gaps, which leaves 50 for
  // the greedy box in place of its own 20. The starts follow as 0, 10 + 5 = 15 and 15 + 50 + 5 =
  // 70.
  ExpectPlaces(VerticalPlaces(stack), {{0, 10}, {15, 50}, {70, 30}});

  stack.ChildrenEqualSize = true;
  stack.SetLayout({0, 0, 50, 100}, nullptr);
  ExpectPlaces(VerticalPlaces(stack), {{0, 33.333f}, {33.333f, 33.333f}, {66.667f, 33.333f}});
}

TEST_F(LayoutTest, AHorizontalStackSpacesEqualChildrenToo) {
  HorizontalStack stack;
  stack.AlignStretch();
  stack.ChildSpacing = 5;
  stack.ChildrenEqualSize = true;
  for (int i = 0; i < 3; ++i) stack.Add(Box(10, 10));
  stack.SetLayout({0, 0, 90, 20}, nullptr);
  const float expected[][2] = {{0, 30}, {35, 30}, {70, 30}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(stack.GetChildren()[i]->Layout.Offset.X, expected[i][0]);
    EXPECT_EQ(stack.GetChildren()[i]->Layout.Width, expected[i][1]);
  }
}

TEST_F(LayoutTest, SizesCountHiddenChildrenAsTheyShould) {
  VerticalStack stack;
  stack.ChildSpacing = 5;
  stack.Add(Box(10, 10));
  stack.Add(Box(20, 10));
  stack.Add(Box(90, 10))->SetVisible(false);
  // The width is that of the widest shown box, and the height is 10 + 5 + 10 + 5. The hidden box
  // adds neither its width of 90 nor any height.
  EXPECT_EQ(stack.GetContentSize(), Vector2(20, 30));  // The spacing after the last shown one.

  Dock dock;
  dock.Add(Box(10, 10));
  dock.Add(Box(60, 40))->SetVisible(false);
  // Unlike the stack, a dock counts hidden children, so the size is that of the hidden box.
  EXPECT_EQ(dock.GetContentSize(), Vector2(60, 40));
  // With no children there is no spacing either, so the size is zero.
  EXPECT_EQ(VerticalStack().GetContentSize(), Vector2());
}

TEST_F(LayoutTest, AWrapperCanTakeOnlyWhatItsChildNeeds) {
  UIElementWrapper wrapper(Box(50, 20));
  wrapper.SizeToContent = true;
  wrapper.SetAlignment(EHorizontalAlignment::Right, EVerticalAlignment::Top);
  wrapper.SetLayout({0, 0, 200, 100}, nullptr);
  // The wrapper shrinks from 200 by 100 to its child's 50 by 20. Aligned to the right, it starts
  // at 200 - 50 = 150.
  EXPECT_EQ(wrapper.Layout, UILayout(150, 0, 50, 20));
}

TEST_F(LayoutTest, AContextWrapperKeepsItsChildOnTheScreen) {
  // The child is 100 by 40 on a screen of 320 by 240. From x = 300 it would end at 400, so it goes
  // to the other side of its anchor, to 300 - 100 = 200, and is not just pushed back to 220. In
  // the same way y = 230 becomes 190. The last anchor has room on both axes and is kept.
  const struct {
    Vector2 anchor;
    Vector2 placed;
  } cases[] = {{{300, 50}, {200, 50}}, {{20, 230}, {20, 190}}, {{50, 50}, {50, 50}}};
  for (const auto& c : cases) {
    ContextUIElementWrapper wrapper(c.anchor, [] {});
    const auto child = Box(100, 40);
    wrapper.SetChild(child);
    wrapper.SetLayout({0, 0, 320, 240}, nullptr);
    EXPECT_EQ(child->Layout.Offset, c.placed) << c.anchor.ToString();
  }
}

TEST_F(LayoutTest, AWrapPanelBreaksRowsAtItsWidth) {
  HorizontalWrapPanel panel;
  panel.Width = 100;
  panel.ChildSpacing = 10;
  panel.RowSpacing = 4;
  for (const float width : {40.0f, 40.0f, 40.0f, 90.0f}) panel.Add(Box(width, 10));
  // Two boxes of 40 and a gap take 90, and a third would need 140, so it starts a new row, as does
  // the box of 90. The width is the one set, not the 90 in use. The height is 3 * (10 + 4) = 42,
  // so row spacing also counts after the last row.
  EXPECT_EQ(panel.GetContentSize(), Vector2(100, 42));
  panel.SetLayout({0, 0, 100, 200}, nullptr);
  const Vector2 expected[] = {{0, 0}, {50, 0}, {0, 14}, {0, 28}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(panel.GetChildren()[i]->Layout.Offset, expected[i]) << i;
}

TEST_F(LayoutTest, OffsetAndOverlayWrappers) {
  AbsoluteElementWrapper shifted;
  const auto child = Box(10, 10);
  shifted.SetChild(child);
  shifted.XOffset = 7;
  shifted.YOffset = -3;
  shifted.SetLayout({20, 20, 50, 50}, nullptr);
  // The wrapper reports no size of its own, so a child moved by an offset claims no room in a
  // parent.
  EXPECT_EQ(shifted.GetContentSize(), Vector2());
  // The child gets the wrapper's full 50 by 50, moved by the offsets: 20 + 7 = 27 and 20 - 3 = 17.
  EXPECT_EQ(child->Layout, UILayout(27, 17, 50, 50));

  OverlayStack overlays;
  const auto first = Box(1, 1);
  const auto second = Box(2, 2);
  overlays.PushElement(first);
  overlays.PushElement(second);
  EXPECT_EQ(overlays.GetChild(), second);
  EXPECT_EQ(overlays.PopElement(), second);
  EXPECT_EQ(overlays.GetChild(), first);
  overlays.Clear();
  EXPECT_EQ(overlays.GetCount(), 0);
  // An empty stack answers null when asked for its child, but popping from it throws.
  EXPECT_EQ(overlays.GetChild(), nullptr);
  EXPECT_THROW(overlays.PopElement(), std::logic_error);
}

TEST_F(LayoutTest, OnlyTheTopOfAnOverlayStackIsTouched) {
  const auto overlays = Show<OverlayStack>();
  overlays->AlignCenter();
  std::vector<std::string> clicks;
  // Both buttons have the same text and the same place. Only the name that each action records
  // tells which one was touched.
  for (const char* name : {"Under", "Over"}) {
    const auto button = std::make_shared<TextTouchButton>(name, "Same place");
    // The name is captured by value because the loop variable changes, and the list by reference
    // so that both actions write to the same one.
    button->ReleaseAction = [&clicks, name] { clicks.push_back(name); };
    overlays->PushElement(button);
  }
  Relayout();
  TapButton("Same place");
  overlays->PopElement();
  Relayout();
  TapButton("Same place");
  // If the first tap had reached both buttons, there would be three entries.
  EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under"}));
}

TEST_F(LayoutTest, ThePanelHoldsItsChildrenInsideItsOutline) {
  const auto panel = Show<Panel>();
  const auto inside = panel->Add(Box(10, 10));
  Relayout();
  // Compared with the screen's origin, so this relies on the panel standing in the upper left
  // corner.
  EXPECT_EQ(inside->Layout.Offset, Vector2(12, 12) * static_cast<float>(KelGame::PixelScale));
}

TEST_F(LayoutTest, TheClosestChildIsTheLaterOneInATie) {
  HorizontalStack row;
  const auto left = row.Add(Box(10, 10));
  const auto right = row.Add(Box(10, 10));
  row.SetLayout({0, 0, 20, 10}, nullptr);
  // The boxes meet at x = 10, so both are at distance zero from this point.
  EXPECT_EQ(row.FindClosestChild({10, 5}), right);
  EXPECT_EQ(row.FindClosestChild({4, 5}), left);
  right->SetVisible(false);
  // The point lies inside the right box, but a hidden child is passed over and the left one is the
  // closest that remains.
  EXPECT_EQ(row.FindClosestChild({19, 5}), left);
  // Here no nearest child steps in: a point over a hidden child is in none.
  EXPECT_EQ(row.FindChildContainingPoint({15, 5}), nullptr);
}

TEST_F(LayoutTest, TouchesGoToTheTopmostChildThatTakesThem) {
  int listClicks = 0;
  const auto column = Show<VerticalStack>();
  column->AlignCenter();
  // The column is wider than its button, which leaves free space beside it for the second tap.
  column->Width = 300;
  column->ClickAction = [&](UIElement&) { ++listClicks; };
  const auto button = column->Add<TextTouchButton>("Button");
  int buttonClicks = 0;
  button->ReleaseAction = [&] { ++buttonClicks; };
  Relayout();
  Tap(*button);
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(listClicks, 0);

  // 20 units to the right of the button but still inside the column, so the touch falls through to
  // the list's own action.
  Tap(button->ContentLayout.Offset + Vector2(button->ContentLayout.Width + 20, 5));
  EXPECT_EQ(listClicks, 1);
  EXPECT_EQ(buttonClicks, 1);
}

}  // namespace
}  // namespace Testing
