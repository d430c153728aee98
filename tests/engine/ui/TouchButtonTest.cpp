/*
 * Checks buttons under touch: clicks and repeats, pressed looks, toggle groups and overlapping
 * buttons. The fixture lays its buttons out in a row and logs each release by name, while a
 * counting subclass also notes the held frame in which a click falls. Newly added buttons need a
 * layout pass before they can be touched. Toggle groups are shared by all buttons through static
 * members, so some tests watch how the groups are emptied between rounds and games.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/KelGame.h"
#include "engine/core/KelGame3D.h"
#include "engine/core/PlatformHost.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/buttons/SimpleImageTouchButton.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/buttons/TouchButton.h"
#include "engine/ui/layout/Dock.h"
#include "engine/ui/widgets/NinePatch.h"
#include "support/ui/WidgetFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// Counts the frames in which it is held, and notes in which of them it clicks.
class CountingButton : public TextTouchButton {
 public:
  using TextTouchButton::TextTouchButton;

  // Counted before the base class runs, so a click raised from there carries the number of the
  // current frame.
  void Touched() override {
    ++heldFrames;
    TextTouchButton::Touched();
  }
  void WasClicked() override {
    clicks.push_back(heldFrames);
    TextTouchButton::WasClicked();
  }

  int heldFrames = 0;
  std::vector<int> clicks;
};

class TouchButtonTest : public WidgetFixture {
 protected:
  // The name doubles as the caption, so log entries, taps by caption and lookups in a group all
  // use the same string.
  std::shared_ptr<CountingButton> AddButton(const std::string& name) {
    auto button = row->Add<CountingButton>(name, name);
    button->ReleaseAction = [this, name] { releases.push_back(name); };
    return button;
  }
  void SetUp() override {
    // The base setup has to come first, because the row is shown on the screen that it prepares.
    WidgetFixture::SetUp();
    row = Show<HorizontalStack>();
    row->AlignCenter();
    row->ChildSpacing = 20;
  }

  std::shared_ptr<HorizontalStack> row;
  std::vector<std::string> releases;
};

TEST_F(TouchButtonTest, ARepeatingButtonCarriesTheRemainderOfEachDelay) {
  const auto button = AddButton("Repeat");
  button->DoRepeat = true;
  Relayout();
  std::vector<int> reported;  // The frames in which the name was clicked.
  const Vector2 at = CenterOf(*button);
  // The device takes screen pixels, whereas the centre is in interface units, hence the scale.
  GetDevice().TouchDown(at * Frame::ScreenScale, 0);
  for (int frame = 1; frame <= 13; ++frame) {
    // A frame of 1/16 second is exact in binary, so the times add up without rounding.
    Step(1, 0.0625f);
    if (KelGame::InputManager->WasClicked("Repeat")) reported.push_back(frame);
  }
  GetDevice().TouchUp(at * Frame::ScreenScale, 0);
  Settle();
  // The gaps between the repeats are 1, 2 and 1 frames. They are uneven because the time left over
  // from one delay counts towards the next; a timer set back to zero would give even gaps. The
  // second 13 is the click of the release, after the last held frame.
  EXPECT_EQ(button->clicks, (std::vector<int>{9, 10, 12, 13, 13}));
  // The name is left out in the frames of a repeat, so a screen that polls it sees a click where
  // a run of those begins.
  EXPECT_EQ(reported, (std::vector<int>{9, 12}));
  // Five clicks, but the release action runs just once, when the finger lifts.
  EXPECT_EQ(releases, std::vector<std::string>{"Repeat"});
}

TEST_F(TouchButtonTest, ATouchThatSlidesOffDoesNotClick) {
  const auto button = AddButton("Plain");
  Relayout();
  Tap(*button);
  EXPECT_EQ(button->clicks.size(), 1u);

  Drag(CenterOf(*button), CenterOf(*button) + Vector2(0, 300));
  // The opposite way round: a touch that begins outside and is lifted on the button must not click
  // either.
  TouchDown(CenterOf(*button) + Vector2(0, 300));
  TouchMove(CenterOf(*button));
  TouchUp(CenterOf(*button));
  Settle();
  EXPECT_EQ(button->clicks.size(), 1u);
  EXPECT_EQ(releases.size(), 1u);
}

TEST_F(TouchButtonTest, AFrameFollowsThePressedState) {
  const auto button = AddButton("Framed");
  Relayout();
  const auto frame = std::dynamic_pointer_cast<NinePatch>(button->GetChild());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->Image, KelUI::DefaultUnpressedNinePatch);
  TouchDown(CenterOf(*button));
  // The button takes up its pressed look while a frame is processed, so one has to pass before the
  // image is read.
  Step();
  EXPECT_EQ(frame->Image, KelUI::DefaultPressedNinePatch);
  TouchUp(CenterOf(*button));
  Settle();
  EXPECT_EQ(frame->Image, KelUI::DefaultUnpressedNinePatch);
}

TEST_F(TouchButtonTest, AToggleGroupKeepsOneMemberPressed) {
  for (const bool canUnToggle : {false, true}) {
    // Groups hold plain pointers and outlive a round of this loop, so they are emptied before the
    // row gets new buttons.
    TouchButton::InitilizeToggleGroups();
    row->GetChildren().clear();
    releases.clear();
    const auto a = AddButton("A");
    const auto b = AddButton("B");
    for (const auto& button : {a, b}) {
      button->IsToggleButton = true;
      button->CanUnToggleInGroup = canUnToggle;
      button->SetToggleGroup("Tools");
    }
    Relayout();
    // Members are kept in the order in which they joined.
    EXPECT_EQ(TouchButton::ToggleGroups.at("Tools"), (std::vector<TouchButton*>{a.get(), b.get()}));

    Tap(*a);
    EXPECT_EQ(TouchButton::GetToggledInGroup("Tools"), a.get());
    Tap(*b);
    EXPECT_EQ(TouchButton::GetToggledInGroup("Tools"), b.get());
    EXPECT_FALSE(a->Pressed);
    // A second tap on the pressed member releases it only where that is allowed, leaving the group
    // with none pressed. The tap still counts as a click and a release in both cases.
    Tap(*b);
    EXPECT_EQ(TouchButton::GetToggledInGroup("Tools"), canUnToggle ? nullptr : b.get());
    EXPECT_EQ(releases, (std::vector<std::string>{"A", "B", "B"}));
    EXPECT_EQ(b->clicks.size(), 2u);
  }
}

TEST_F(TouchButtonTest, GroupsAreFoundByName) {
  const auto a = AddButton("A");
  const auto b = AddButton("B");
  a->IsToggleButton = b->IsToggleButton = true;
  a->SetToggleGroup("Group");
  b->SetToggleGroup("Group");
  TouchButton::SetToggledInGroup("Group", "B");
  EXPECT_TRUE(b->Pressed);
  // An unknown name changes nothing, so B stays pressed and the group does not end up with no
  // member pressed.
  TouchButton::SetToggledInGroup("Group", "Nobody");
  EXPECT_TRUE(b->Pressed);
  TouchButton::SetToggledInGroup("Group", "A");
  EXPECT_TRUE(a->Pressed);
  EXPECT_FALSE(b->Pressed);

  EXPECT_THROW(TouchButton::GetToggleGroup("Missing"), std::out_of_range);
  EXPECT_THROW(TouchButton::GetToggledInGroup("Missing"), std::out_of_range);
  EXPECT_THROW(TouchButton::SetToggledInGroup("Missing", "A"), std::out_of_range);
  // Clearing is the one call here that accepts an unknown group; the reads and the setter above
  // throw.
  TouchButton::ClearToggleGroup("Missing");
  TouchButton::ClearToggleGroup("Group");
  // Clearing removes the members but keeps the group, so asking for it gives an empty list and no
  // exception.
  EXPECT_TRUE(TouchButton::GetToggleGroup("Group").empty());

  // A button that is destroyed leaves its group.
  {
    // Lives only to the end of this block. The group stores a plain pointer, which would dangle if
    // the destructor did not take it out.
    TextTouchButton passing("C");
    passing.SetToggleGroup("Group");
    EXPECT_EQ(TouchButton::GetToggleGroup("Group").size(), 1u);
  }
  EXPECT_TRUE(TouchButton::GetToggleGroup("Group").empty());
}

TEST_F(TouchButtonTest, EachGameBeginsWithNoToggleGroups) {
  // A button of the game before is still alive, and in its group, when the next one starts.
  const auto earlier = AddButton("Earlier");
  earlier->IsToggleButton = true;
  earlier->SetToggleGroup("Tools");
  // The row still owns the earlier button, so the group cannot have vanished through its
  // destruction; starting the game has to empty the groups.
  GetHost().StartGame(
      std::make_unique<KelGame3D>(GetGame().GetScreenWidth(), GetGame().GetScreenHeight()));
  EXPECT_THROW(TouchButton::GetToggleGroup("Tools"), std::out_of_range);

  TouchButton later("Later");
  later.SetToggleGroup("Tools");
  // The same group name starts afresh, without the earlier button in it.
  EXPECT_EQ(TouchButton::GetToggleGroup("Tools"), std::vector<TouchButton*>{&later});
}

TEST_F(TouchButtonTest, AMultiTouchButtonLetsTheTouchGoOnBelow) {
  const auto dock = Show<Dock>();
  dock->AlignCenter();
  // The same caption gives both buttons the same size, so they cover each other in the dock. The
  // one added last lies on top and takes the touch.
  const auto below = dock->Add<TextTouchButton>("Below", "Below and above");
  const auto above = dock->Add<TextTouchButton>("Above", "Below and above");
  int belowClicks = 0;
  int aboveClicks = 0;
  below->ReleaseAction = [&] { ++belowClicks; };
  above->ReleaseAction = [&] { ++aboveClicks; };
  Relayout();
  Tap(*above);
  EXPECT_EQ(aboveClicks, 1);
  EXPECT_EQ(belowClicks, 0);

  // Now the upper button still clicks but no longer keeps the touch to itself: one tap raises both
  // counts, to 2 and 1.
  above->AllowMultiTouch = true;
  Tap(*above);
  EXPECT_EQ(aboveClicks, 2);
  EXPECT_EQ(belowClicks, 1);
}

TEST_F(TouchButtonTest, TogglesShowTheirStateInCaptionOrTint) {
  // The first caption belongs to the pressed state and the second to the released one, so a new
  // toggle reads "Music off".
  const auto toggle = row->Add<TextToggleButton>("Music", "Music on", "Music off");
  const auto tinted = row->Add<SimpleImageTouchButton>("Tinted", "Help");
  Relayout();
  EXPECT_TRUE(HasButton("Music off"));
  Tap(*toggle);
  EXPECT_TRUE(toggle->Pressed);
  EXPECT_TRUE(HasButton("Music on"));
  Tap(*toggle);
  EXPECT_TRUE(HasButton("Music off"));

  const auto image = FindAll<ImageElement>(tinted).at(0);
  TouchDown(CenterOf(*tinted));
  Step();
  // The tint lasts only as long as the touch: after the release the image is white again, which
  // leaves its own colours unchanged.
  EXPECT_EQ(image->Color, tinted->PressedColor);
  TouchUp(CenterOf(*tinted));
  Settle();
  EXPECT_EQ(image->Color, KelColor::White);
}

}  // namespace
}  // namespace Testing
