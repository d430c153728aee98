/*
 * Checks sliders with one knob and sliders with several thumbs by touching points on the track and
 * comparing the reported levels with where the knob is drawn. Two helpers do the geometry: one
 * turns a level into a point to touch, the other turns a knob's layout back into a level. Both
 * rely on the current layout, so changes made by code need a new layout before they are read. The
 * fixture for several thumbs builds on the first one and records the thumb's index with each
 * level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/layout/UIElementWrapper.h"
#include "engine/ui/values/MultiSlider.h"
#include "engine/ui/values/Slider.h"
#include "engine/ui/widgets/ImageElement.h"
#include "support/ui/WidgetFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

class SliderTest : public WidgetFixture {
 protected:
  /// Shows the slider alone in the middle of the screen, `length` long.
  template <typename T>
  T& ShowSlider(std::shared_ptr<T> slider, float length = 400) {
    ClearScreen();
    const auto room = std::make_shared<UIElementWrapper>(slider);
    room->AlignCenter();
    slider->AlignStretch();
    room->Width = room->Height = length;
    Show(room);
    return *slider;
  }
  /// A point along the slider's track, from 0 to 1.
  static Vector2 At(const UIElement& slider, float level, bool horizontal = true) {
    const UILayout& track = slider.ContentLayout;
    return horizontal ? Vector2(track.Offset.X + track.Width * level, track.Center().Y)
                      : Vector2(track.Center().X, track.Offset.Y + track.Height * level);
  }
  /// Where a knob stands, from 0 to 1 along a horizontal track.
  static float KnobLevel(const UIElement& slider, const UIElement& knob) {
    // Half the width is rounded up, so a knob 15 wide has its centre 8 from its left edge. The
    // tests allow a small tolerance when they compare this position.
    const float center = knob.ContentLayout.Offset.X + std::ceil(knob.ContentLayout.Width / 2);
    return (center - slider.ContentLayout.Offset.X) / slider.ContentLayout.Width;
  }
  /// Touches that end, cancelled, on the slider.
  void Cancel(Vector2 position) {
    TouchDown(position);
    TouchCancel(position);
    Settle();
  }

  std::vector<float> levels;
  std::vector<std::pair<int, float>> thumbLevels;
};

TEST_F(SliderTest, APressSetsTheLevelAndItsDragMovesOn) {
  for (const bool invert : {false, true}) {
    auto& slider = ShowSlider(std::make_shared<HorizontalSlider>());
    slider.InvertLevel = invert;
    slider.ChangeAction = [this](float level) { levels.push_back(level); };
    // Both rounds share the fixture's list, so the levels of the first would otherwise stand in
    // front.
    levels.clear();
    TouchDown(At(slider, 0.25f));
    // The press alone reports a level, before the finger has moved. Inverted, a quarter of the way
    // along means 1 - 0.25 = 0.75.
    EXPECT_EQ(levels, std::vector<float>{invert ? 0.75f : 0.25f});
    // Ten moves of 0.15 go from 0.4 to 1.75, well past the end, where the level has to stay at its
    // limit.
    for (int i = 1; i <= 10; ++i) TouchMove(At(slider, 0.25f + 0.15f * static_cast<float>(i)));
    TouchUp(At(slider, 1.75f));
    Settle();
    EXPECT_EQ(levels.back(), invert ? 0 : 1) << invert;
    // The knob ends at the right in both rounds, as inversion changes the reported value and not
    // the place under the finger.
    EXPECT_NEAR(KnobLevel(slider, *FindAll<ImageElement>(slider.shared_from_this()).at(0)), 1,
                0.01f);
  }
}

TEST_F(SliderTest, VerticalFormsFollowTheFingerDownwards) {
  const std::shared_ptr<Slider> sliders[] = {std::make_shared<VerticalSlider>(),
                                             std::make_shared<VerticalPointer>()};
  for (const auto& slider : sliders) {
    ShowSlider(slider);
    slider->ChangeAction = [this](float level) { levels.push_back(level); };
    levels.clear();
    TouchDown(At(*slider, 0.25f, false));
    TouchMove(At(*slider, 0.5f, false));
    TouchMove(At(*slider, 0.75f, false));
    TouchUp(At(*slider, 0.75f, false));
    Settle();
    ASSERT_FALSE(levels.empty());
    // A quarter of the way down from the top is level 0.25, so these forms grow downwards.
    EXPECT_FLOAT_EQ(levels.front(), 0.25f);
    EXPECT_NEAR(levels.back(), 0.75f, 0.01f);
  }

  // The pointer also takes touches up to a knob's width left of it.
  const auto pointer = std::make_shared<VerticalPointer>();
  ShowSlider(pointer);
  // Centred instead of stretched, so that the space to its left belongs to the room and not to its
  // track.
  pointer->HorizontalAlignment = EHorizontalAlignment::Center;
  Relayout();
  pointer->ChangeAction = [this](float level) { levels.push_back(level); };
  levels.clear();
  const float knob =
      KelUI::DefaultScale * static_cast<float>(GetGame().GetImage("VerticalPointer")->Width);
  // The touch lands 2 units inside the left limit, and only its height decides the level.
  Tap(Vector2(pointer->ContentLayout.Offset.X - knob + 2, At(*pointer, 0.5f, false).Y));
  EXPECT_EQ(levels, std::vector<float>{0.5f});
}

TEST_F(SliderTest, AVerticalMultiSliderMovesItsNearestThumb) {
  const auto multi = std::make_shared<VerticalMultiSlider>(2);
  multi->SetLevel(1, 1);
  multi->ChangeAction = [this](int thumb, float level) { thumbLevels.emplace_back(thumb, level); };
  ShowSlider(multi);
  Drag(At(*multi, 0.9f, false), At(*multi, 0.6f, false));
  ASSERT_FALSE(thumbLevels.empty());
  EXPECT_EQ(thumbLevels.back().first, 1);
  // The touch at 0.9 is nearest to the thumb at 1, which then moves by as much as the finger does:
  // 1 - 0.3 = 0.7, not the finger's own 0.6.
  EXPECT_NEAR(thumbLevels.back().second, 0.7f, 0.01f);
}

TEST_F(SliderTest, SetLevelMovesTheKnobQuietly) {
  auto& slider = ShowSlider(std::make_shared<HorizontalSlider>());
  slider.ChangeAction = [this](float level) { levels.push_back(level); };
  slider.SetLevel(0.5f);
  // The knob's place is read from its layout, which follows the new level only after this pass.
  Relayout();
  EXPECT_TRUE(levels.empty());
  EXPECT_NEAR(KnobLevel(slider, *FindAll<ImageElement>(slider.shared_from_this()).at(0)), 0.5f,
              0.01f);
}

TEST_F(SliderTest, TheTouchAreaReachesHalfAKnobPastTheTrack) {
  auto& slider = ShowSlider(std::make_shared<HorizontalSlider>());
  slider.ChangeAction = [this](float level) { levels.push_back(level); };
  const float halfKnob =
      KelUI::DefaultScale * static_cast<float>(GetGame().GetImage("HorizontalSlider")->Width) / 2;
  // One unit inside the limit of the touch area. The point is left of the track, yet the level is
  // held at 0 and does not go negative.
  Tap(At(slider, 0) - Vector2(halfKnob - 1, 0));
  EXPECT_EQ(levels, std::vector<float>{0});
}

TEST_F(SliderTest, ACancelledTouchLetsGoOfTheKnob) {
  auto& slider = ShowSlider(std::make_shared<HorizontalSlider>());
  slider.ChangeAction = [this](float level) { levels.push_back(level); };
  Cancel(At(slider, 0.5f));
  // The cancelled press may have reported a level of its own; only what comes after it matters
  // here.
  levels.clear();

  // A finger that lands outside and slides along the track is not the slider's.
  Drag(At(slider, 0.5f) + Vector2(0, 300), At(slider, 0.9f));
  EXPECT_TRUE(levels.empty());
}

TEST_F(SliderTest, ATrackOfNoLengthReportsNoLevel) {
  const auto slider = std::make_shared<HorizontalSlider>();
  slider->ChangeAction = [this](float level) { levels.push_back(level); };
  // The padding of half a knob at either end takes all the room.
  ShowSlider(slider, KelUI::DefaultScale *
                         static_cast<float>(GetGame().GetImage("HorizontalSlider")->Width));
  // The checks below mean something only if the track really has no length.
  ASSERT_EQ(slider->ContentLayout.Width, 0);
  Drag(slider->ContentLayout.Center(), slider->ContentLayout.Center() + Vector2(30, 0));
  // Dividing by the track's length would give infinity or NaN here. No report is also acceptable,
  // and then the loop checks nothing.
  for (const float level : levels) EXPECT_TRUE(std::isfinite(level));
  const auto knob = FindAll<ImageElement>(slider).at(0);
  EXPECT_TRUE(std::isfinite(knob->ContentLayout.Offset.X));
}

class MultiSliderTest : public SliderTest {
 protected:
  HorizontalMultiSlider& ShowThumbs(std::vector<float> at) {
    multi = std::make_shared<HorizontalMultiSlider>(static_cast<int>(at.size()));
    // The levels are set before the action is attached, so building the slider records nothing.
    for (int i = 0; i < std::ssize(at); ++i) multi->SetLevel(i, at[i]);
    multi->ChangeAction = [this](int thumb, float level) {
      thumbLevels.emplace_back(thumb, level);
    };
    return ShowSlider(multi);
  }
  // Uses the thumb's index to pick its image, which requires the images to be found in the order
  // of the thumbs.
  float ThumbAt(int thumb) const {
    return KnobLevel(*multi, *FindAll<ImageElement>(multi).at(thumb));
  }

  std::shared_ptr<HorizontalMultiSlider> multi;
};

TEST_F(MultiSliderTest, AThumbStopsAtItsNeighbour) {
  ShowThumbs({0.2f, 0.5f, 0.8f});
  Drag(At(*multi, 0.5f), At(*multi, 0.95f));
  ASSERT_FALSE(thumbLevels.empty());
  // The finger goes on to 0.95, but thumb 1 stops at exactly the level of thumb 2 and does not
  // push it along.
  EXPECT_EQ(thumbLevels.back(), std::make_pair(1, 0.8f));
  EXPECT_NEAR(ThumbAt(1), 0.8f, 0.01f);
  EXPECT_NEAR(ThumbAt(2), 0.8f, 0.01f);
}

TEST_F(MultiSliderTest, ATapBringsTheNearestThumb) {
  ShowThumbs({0.2f, 0.5f, 0.8f});
  // The distances to the thumbs are 0.1, 0.2 and 0.5, so thumb 0 comes, and with a single report.
  Tap(At(*multi, 0.3f));
  ASSERT_EQ(thumbLevels.size(), 1u);
  EXPECT_EQ(thumbLevels[0].first, 0);
  EXPECT_NEAR(thumbLevels[0].second, 0.3f, 0.001f);
}

TEST_F(MultiSliderTest, SetLevelIgnoresTheOrderAndTellsNobody) {
  ShowThumbs({0.2f, 0.5f, 0.8f});
  // Code may place thumb 1 beyond thumb 2 at 0.8; the limit between neighbours applies to drags.
  multi->SetLevel(1, 0.9f);
  Relayout();
  EXPECT_NEAR(ThumbAt(1), 0.9f, 0.01f);
  EXPECT_TRUE(thumbLevels.empty());
  // Three thumbs have indexes 0 to 2.
  EXPECT_THROW(multi->SetLevel(3, 0.5f), std::out_of_range);

  multi->InvertLevel = true;
  multi->SetLevel(0, 0.25f);
  Relayout();
  EXPECT_NEAR(ThumbAt(0), 0.75f, 0.01f);
}

TEST_F(MultiSliderTest, StackedThumbsHandTheDragOn) {
  // Both thumbs share one spot. Moving left is possible only for thumb 0, because thumb 1 is held
  // back by its neighbour, so the drag must reach the one that can follow.
  ShowThumbs({0.5f, 0.5f});
  Drag(At(*multi, 0.5f), At(*multi, 0.2f));
  EXPECT_NEAR(ThumbAt(0), 0.2f, 0.01f);
  EXPECT_NEAR(ThumbAt(1), 0.5f, 0.01f);

  // At the upper end this matters most: if thumb 1 kept the drag, neither thumb could be pulled
  // away from 1.
  ShowThumbs({1, 1});
  Drag(At(*multi, 0.999f), At(*multi, 0.6f));
  EXPECT_NEAR(ThumbAt(0), 0.6f, 0.01f);
  // The list still holds the reports of the first drag, so only the last entry is looked at.
  EXPECT_EQ(thumbLevels.back().first, 0);
}

TEST_F(MultiSliderTest, ACancelledTouchLetsGoOfTheThumb) {
  ShowThumbs({0.2f, 0.8f});
  Cancel(At(*multi, 0.2f));
  thumbLevels.clear();
  // Starts below the slider and ends on its track. A thumb still held from the cancelled touch
  // would follow the finger to 0.6.
  Drag(At(*multi, 0.2f) + Vector2(0, 300), At(*multi, 0.6f));
  EXPECT_TRUE(thumbLevels.empty());
  EXPECT_NEAR(ThumbAt(0), 0.2f, 0.01f);
}

}  // namespace
}  // namespace Testing
