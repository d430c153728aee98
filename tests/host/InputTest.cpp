/*
 * Checks how raw input events become a steady state for each frame. The Report calls queue what
 * happened, BeginFrame takes over as much as one frame can show, and the queries then answer for
 * that frame. Changes that would hide each other, such as a press and its release, are spread over
 * successive frames in their order. So the tests report a burst first and then step through the
 * frames it should fill.
 */
#include <gmock/gmock.h>

#include "host/Input.h"

namespace Kelvane::Host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

// Each call advances the input by one frame, so two calls in a row look at two different frames,
// and key or button queries afterwards refer to the latest.
std::vector<std::pair<int, TouchPhase>> NextTouches(Input& input) {
  input.BeginFrame();
  std::vector<std::pair<int, TouchPhase>> touches;
  for (const Touch& touch : input.GetTouches()) touches.emplace_back(touch.FingerId, touch.Phase);
  return touches;
}

TEST(Input, AClickWithinOneFrameIsSeenOverTwoAndWhereItHappened) {
  Input input;
  input.ReportMouseMove({10, 20});
  input.ReportMouseButton(0, true);
  input.ReportMouseButton(0, false);
  input.ReportMouseMove({300, 400});

  input.BeginFrame();
  EXPECT_TRUE(input.WasMouseButtonPressed(0) && input.IsMouseButtonDown(0));
  EXPECT_FALSE(input.WasMouseButtonReleased(0));
  input.BeginFrame();
  EXPECT_TRUE(input.WasMouseButtonReleased(0));
  EXPECT_FALSE(input.WasMouseButtonPressed(0) || input.IsMouseButtonDown(0));
  // The move to (300, 400) was reported after the release, so it waits behind it and the release
  // is still seen where the click happened.
  EXPECT_EQ(input.GetMousePosition(), Vector2(10, 20));
  input.BeginFrame();
  EXPECT_FALSE(input.WasMouseButtonReleased(0));
  EXPECT_EQ(input.GetMousePosition(), Vector2(300, 400));
}

TEST(Input, AModifierOutlastsTheKeyOfAQuickShortcut) {
  Input input;
  input.ReportKey(KeyCode::LeftControl, true);
  input.ReportKey(KeyOf('z'), true);
  input.ReportKey(KeyOf('z'), false);
  input.ReportKey(KeyCode::LeftControl, false);

  input.BeginFrame();
  EXPECT_TRUE(input.WasKeyPressed(KeyOf('z')) && input.IsKeyDown(KeyCode::LeftControl));
  input.BeginFrame();
  // The release of Control waits one frame more than that of z, so code that checks the modifier
  // when the key comes up still finds it held.
  EXPECT_TRUE(input.WasKeyReleased(KeyOf('z')) && input.IsKeyDown(KeyCode::LeftControl));
  input.BeginFrame();
  EXPECT_TRUE(input.WasKeyReleased(KeyCode::LeftControl));
}

TEST(Input, AFlickOfAnAxisLastsAFrame) {
  Input input;
  input.ReportAxis("Axis DPad Vertical", 1);
  // Without a frame between them, the return to 0 would overwrite the 1 before anyone could read
  // it.
  input.ReportAxis("Axis DPad Vertical", 0);
  input.BeginFrame();
  EXPECT_EQ(input.GetAxis("Axis DPad Vertical"), 1);
  input.BeginFrame();
  EXPECT_EQ(input.GetAxis("Axis DPad Vertical"), 0);
}

TEST(Input, FingersKeepTheLowestFreeId) {
  Input input;
  input.ReportTouch(900, Began, {1, 1});
  input.ReportTouch(77, Began, {2, 2});
  input.ReportTouch(900, Ended, {1, 1});
  EXPECT_THAT(NextTouches(input), ElementsAre(std::pair(0, Began), std::pair(1, Began)));
  // Finger 900 ended within its first frame, so its end is shown one frame late; finger 77
  // reported nothing new and is Stationary.
  EXPECT_THAT(NextTouches(input), ElementsAre(std::pair(0, Ended), std::pair(1, Stationary)));

  input.ReportTouch(77, Moved, {5, 5});
  input.ReportTouch(31, Began, {3, 3});
  input.ReportTouch(900, Moved, {9, 9});
  // Id 0 is free again and goes to finger 31, while the late move of the ended finger 900 is
  // ignored. The list runs by age of touch, not by id, so id 1 comes first.
  EXPECT_THAT(NextTouches(input), ElementsAre(std::pair(1, Moved), std::pair(0, Began)));
  EXPECT_EQ(input.GetTouches()[0].Position, Vector2(5, 5));
}

TEST(Input, LosingFocusReleasesEverything) {
  Input input;
  input.ReportKey(KeyCode::Space, true);
  input.ReportMouseButton(1, true);
  input.ReportButton("Button A", true);
  input.ReportAxis("Axis Stick Vertical", 0.5f);
  input.ReportTouch(1, Began, {});
  input.ReportFocusLost();
  // Even the loss of focus waits its turn: the touch is first seen to begin and is canceled in the
  // next frame.
  EXPECT_THAT(NextTouches(input), ElementsAre(std::pair(0, Began)));

  EXPECT_THAT(NextTouches(input), ElementsAre(std::pair(0, Canceled)));
  EXPECT_TRUE(input.WasKeyReleased(KeyCode::Space) && !input.IsKeyDown(KeyCode::Space));
  EXPECT_TRUE(input.WasMouseButtonReleased(1) && !input.IsMouseButtonDown(1));
  EXPECT_TRUE(input.WasButtonReleased("Button A") && !input.IsButtonDown("Button A"));
  EXPECT_EQ(input.GetAxis("Axis Stick Vertical"), 0);

  // The real releases may still arrive after the focus is gone; they must not bring the touch back
  // or report a second release.
  input.ReportTouch(1, Ended, {});
  input.ReportKey(KeyCode::Space, false);
  EXPECT_THAT(NextTouches(input), IsEmpty());
  EXPECT_FALSE(input.WasKeyReleased(KeyCode::Space));
}

}  // namespace
}  // namespace Kelvane::Host
