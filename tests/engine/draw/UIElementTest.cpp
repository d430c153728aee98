/*
 * Checks how a UI element turns an offered area into its content area, draws its background, and
 * runs actions in answer to touches and gestures. Box supplies a content size chosen by the test
 * and draws its children, so that small trees can be built. Most tests call an element directly,
 * while the background test goes through the UI root and reads the fixture's draw log. Layout
 * rectangles are checked at the end without a fixture.
 */
#include "engine/draw/UIFixture.h"

namespace Testing {
namespace {

struct Box : UIElement {
  Vector2 GetContentSize() override { return Content; }
  void VisibilityChanged() override { ++VisibilityChanges; }
  void DrawContents() override {
    for (const UIElementPtr& child : Children) child->Draw();
  }

  Vector2 Content;
  int VisibilityChanges = 0;
  std::vector<UIElementPtr> Children;
};

class UIElementTest : public UIFixture {};

TEST_F(UIElementTest, PlacesItsContentAlikeOnBothAxes) {
  using enum EHorizontalAlignment;
  // A fixed size of 0 means that the content decides: Center gives 40 + 2 * 5 = 50 outside, starts
  // at 10 + (300 - 50) / 2 = 135 and its content at 140. Right with a fixed 100 starts at 310 -
  // 100 + 5 = 215. Stretch fills the offer yet still reports its fixed size. Absolute takes the
  // padding off once. With neither size the offer is filled, and a fixed 4 less a padding of 10
  // gives -6, unclamped.
  struct Case {
    EHorizontalAlignment alignment;
    float fixed, content;
    float start, length, outer;
  };
  // Each is offered 300 starting at 10, and has a padding of 5.
  const Case cases[] = {
      {Left, 0, 40, 15, 40, 50},        {Right, 100, 40, 215, 90, 100},
      {Center, 0, 40, 140, 40, 50},     {Stretch, 100, 40, 15, 290, 100},
      {Absolute, 100, 40, 15, 295, 40}, {Right, 0, 0, 15, 290, 10},
      {Left, 4, 40, 15, -6, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    Box wide;
    wide.HorizontalAlignment = c.alignment;
    wide.HorizontalPadding = 5;
    wide.Width = c.fixed;
    wide.Content.X = c.content;
    wide.SetLayout({10, 7, 300, 50, 0.5f}, nullptr);
    // The vertical axis has no padding, fixed size or content here, so it passes the offered 7 and
    // 50 through, and the depth goes along unchanged.
    EXPECT_EQ(wide.ContentLayout, UILayout(c.start, 7, c.length, 50, 0.5f));
    EXPECT_EQ(wide.GetInputLayout(), wide.ContentLayout);
    EXPECT_EQ(wide.GetSize(), Vector2(c.outer, 0));

    Box tall;
    // The cast relies on both alignment enums giving matching sides the same values, such as Right
    // and Bottom.
    tall.VerticalAlignment = static_cast<EVerticalAlignment>(c.alignment);
    tall.VerticalPadding = 5;
    tall.Height = c.fixed;
    tall.Content.Y = c.content;
    tall.SetLayout({7, 10, 50, 300}, nullptr);
    EXPECT_EQ(tall.ContentLayout, UILayout(7, c.start, 50, c.length));
    EXPECT_EQ(tall.GetSize(), Vector2(0, c.outer));
  }
}

TEST_F(UIElementTest, CopiesOnlyTheParentAlignmentThatItAsksFor) {
  Box parent, child;
  parent.HorizontalAlignment = EHorizontalAlignment::Right;
  parent.VerticalAlignment = EVerticalAlignment::Bottom;
  child.Content = {10, 10};
  child.MatchParentVerticalAlignment = true;
  child.SetLayout({0, 0, 100, 100}, &parent);
  // Matching the parent's Bottom gives 100 - 10 = 90. The parent's Right is not copied, so X stays
  // at 0.
  EXPECT_EQ(child.ContentLayout.Offset, Vector2(0, 90));
}

TEST_F(UIElementTest, KeepsItsLayoutWhileInvisible) {
  Box box;
  box.SetLayout({0, 0, 100, 100}, nullptr);
  box.SetVisible(false);
  // A repeated SetVisible with the same value must not count as a change.
  box.SetVisible(false);
  box.SetLayout({5, 5, 10, 10}, nullptr);
  EXPECT_EQ(box.VisibilityChanges, 1);
  EXPECT_EQ(box.ContentLayout, UILayout(0, 0, 100, 100));
}

TEST_F(UIElementTest, DrawsBackgroundsAtDepthsNumberedInTreeOrder) {
  const auto root = std::make_shared<Box>(), hidden = std::make_shared<Box>(),
             last = std::make_shared<Box>();
  root->Children = {hidden, last};
  hidden->Children = {std::make_shared<Box>()};
  hidden->BackgroundColor = last->BackgroundColor = KelColor(1, 2, 3, 202);
  hidden->SetVisible(false);
  last->SetAlpha(0.5f);
  last->HorizontalPadding = last->VerticalPadding = 4;
  last->SetLayout({10.5f, 20, 30.75f, 40, 0.5f}, root.get());

  ui.SetRootUIElement(root);
  ui.Draw();
  // Only the second drawing is examined. It holds one fill, because the root has no background of
  // its own and the hidden box, though it has one, is not drawn.
  drawn.Fills.clear();
  ui.Draw();
  ASSERT_EQ(drawn.Fills.size(), 1u);
  // Fractions are cut off, 10.5 to 10 and 30.75 to 30, and the padding of 4 stays inside the
  // background.
  EXPECT_EQ(drawn.Fills[0].Area, Rectangle(10, 20, 30, 40));
  // The depth comes from the drawing order, not from the 0.5 in the layout.
  EXPECT_EQ(drawn.Fills[0].Depth, 4);
  // The element's alpha of 0.5 enters twice: 202 * 0.5 * 0.5 = 50.5, cut to 50.
  EXPECT_EQ(drawn.Fills[0].Color, KelColor(1, 2, 3, 50));
}

TEST_F(UIElementTest, RunsActionsAndClaimsInputOnlyWhenClickableOrAbsorbing) {
  Box box;
  int presses = 0, clicks = 0;
  box.PressAction = [&](UIElement&) { ++presses; };
  // The press action runs, but without a click action the touch is not claimed and stays free for
  // other elements.
  EXPECT_FALSE(box.HandleTouch({.TouchState = EKelTouchState::Pressed}));
  EXPECT_FALSE(box.HandleGesture({.GestureType = EKelGestureType::Tap}));

  box.ClickAction = [&](UIElement&) { ++clicks; };
  EXPECT_TRUE(box.HandleTouch({.TouchState = EKelTouchState::Moved}));
  EXPECT_TRUE(box.HandleGesture({.GestureType = EKelGestureType::DoubleTap}));
  EXPECT_FALSE(box.HandleGesture({.GestureType = EKelGestureType::Hold}));
  box.AbsorbAllInput = true;
  EXPECT_TRUE(box.HandleGesture({.GestureType = EKelGestureType::Hold}));
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIElementTest, AnActionMayDropItselfAndItsElement) {
  auto owner = std::make_shared<Box>();
  auto captured = std::make_shared<int>();
  const std::weak_ptr<void> element = owner, closure = captured;
  bool survived = false;
  // The closure takes the sole strong reference to the captured value, so its expiry shows when
  // the closure itself dies. HandleTouch has to keep both the closure and the element alive until
  // the action returns, since the action drops the last other reference to each.
  owner->PressAction = [&, captured = std::move(captured)](UIElement& self) {
    self.PressAction = nullptr;
    owner.reset();
    survived = !element.expired() && !closure.expired();
  };
  owner->HandleTouch({.TouchState = EKelTouchState::Pressed});
  EXPECT_TRUE(survived);
  EXPECT_TRUE(element.expired());
}

TEST(UILayoutTest, EdgesCountForRectanglesButNotFarEdgesForPoints) {
  const UILayout layout(10, 20, 30, 40);
  EXPECT_TRUE(layout.ContainsPoint(10, 20));
  // The area spans 10 to 40 and 20 to 60. A point on the far edge is outside, yet a rectangle that
  // merely touches the corner (40, 60) intersects.
  EXPECT_FALSE(layout.ContainsPoint(40, 20));
  EXPECT_FALSE(layout.ContainsPoint(10, 60));
  EXPECT_TRUE(layout.Intersects({40, 60, 5, 5}));
  EXPECT_FALSE(layout.Intersects({0, 20, 9, 5}));
  EXPECT_TRUE(layout.Contains(layout));
  EXPECT_FALSE(layout.Contains({10, 21, 30, 40}));
  EXPECT_EQ(layout.ToString(), "{X:10 Y:20} 30:40");
}

}  // namespace
}  // namespace Testing
