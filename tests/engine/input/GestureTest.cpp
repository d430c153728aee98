/*
 * Feeds finger and mouse events to the host device, runs frames, and checks which touches and
 * gestures reach the recording sink. Events wait until the next Step, so the number of frames
 * between two reports sets the duration of a stroke, at a sixteenth of a second each. A few tests
 * hand touches straight to the input manager, to produce sequences such as a press whose release
 * never came. Positions are in game pixels from the top left and are flipped on their way to the
 * host.
 */
#include "engine/input/InputFixture.h"

namespace Testing {
namespace {

using enum EKelGestureType;
using Host::TouchPhase;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class GestureTest : public InputFixture {
 protected:
  void Land(Vector2 at, int finger = 0) { Report(finger, TouchPhase::Began, at); }
  void Move(Vector2 to, int finger = 0) { Report(finger, TouchPhase::Moved, to); }
  void Lift(Vector2 at, int finger = 0) { Report(finger, TouchPhase::Ended, at); }
  void Report(int finger, TouchPhase phase, Vector2 at) {
    Device().ReportTouch(finger, phase, ToHost(at));
  }

  /// Lands, and lifts `frames` later.
  void Stroke(Vector2 from, Vector2 to, int frames = 1) {
    Land(from);
    Step(frames);
    // The release is seen in the step after this, so the stroke lasts exactly `frames` frames from
    // press to release.
    Lift(to);
    Step();
  }
};

TEST_F(GestureTest, ConvertsTouchesToGamePixelsFromTheTopLeft) {
  Frame::ScreenScale = 2;
  const KelTouch touch = KelTouch::FromPlatformTouch({3, {100, 40}, TouchPhase::Canceled});
  // Host Y grows upwards and is scaled before it is flipped: 600 - 40 / 2 = 580, and X is 100 / 2
  // = 50.
  EXPECT_EQ(touch.Position, Vector2(50, 580));
  EXPECT_EQ(touch.TouchState, EKelTouchState::Invalid);
  EXPECT_EQ(touch.TouchID, 3);
}

TEST_F(GestureTest, AReleaseIsJudgedByItsDistanceAndDuration) {
  struct Case {
    float distance;
    int frames;
    std::vector<EKelGestureType> expected;
  };
  // A still finger taps after 3 frames (0.1875 s) but not after 4 (0.25 s). A distance of 50
  // pixels, a quarter inch at 200 to the inch, still taps, and 51 flicks even after 10 frames.
  for (const Case& c : {Case{0, 3, {Tap}}, Case{0, 4, {}}, Case{50, 1, {Tap}}, Case{51, 1, {Flick}},
                        Case{51, 10, {Flick}}}) {
    SCOPED_TRACE(testing::Message() << c.distance << " pixels in " << c.frames << " frames");
    // Half a second of rest keeps a tap from pairing with the tap of the case before.
    Step(8);
    sink = {};
    Stroke({100, 100}, {100 + c.distance, 100}, c.frames);
    EXPECT_EQ(sink.GestureTypes(), c.expected);
    for (const KelGesture& gesture : sink.Gestures) EXPECT_EQ(gesture.Position, Vector2(100, 100));
  }
}

TEST_F(GestureTest, TapsCloseInTimeAndPlaceAreDoubleTaps) {
  for (int i = 0; i < 3; ++i) Stroke({5, 5}, {5, 5});
  // At 50 pixels from the last tap this one is already too far away to pair. The tap after it is
  // in the same place but comes 4 frames (0.25 s) later, release to release, where the first three
  // were 2 frames apart.
  Stroke({55, 5}, {55, 5});
  Step(2);
  Stroke({55, 5}, {55, 5});
  EXPECT_THAT(sink.GestureTypes(), ElementsAre(Tap, DoubleTap, DoubleTap, Tap, Tap));
}

TEST_F(GestureTest, AStillFingerHoldsOnceAfterASecond) {
  Land({100, 100});
  // The press is seen in the first of these frames, so after 17 the finger has been down for
  // exactly 16 / 16 s. A hold needs more than that and comes with the 18th.
  Step(17);
  EXPECT_THAT(sink.Gestures, IsEmpty());
  Step();
  EXPECT_THAT(sink.GestureTypes(), ElementsAre(Hold));
  Step(30);
  // The release after a hold must not add a tap.
  Lift({100, 100});
  Step();
  EXPECT_THAT(sink.GestureTypes(), ElementsAre(Hold));
}

TEST_F(GestureTest, AFingerThatStrayedDragsAndNeverHolds) {
  Land({100, 100});
  Step();
  Move({130, 100});
  Step();
  Move({101, 100});
  // The finger rests 1 pixel from its start for nearly two seconds. Having been 30 pixels away, it
  // may no longer hold, and the frames without movement bring no further drags.
  Step(30);
  ASSERT_THAT(sink.GestureTypes(), ElementsAre(Drag, Drag));
  EXPECT_EQ(sink.Gestures[1].Position, Vector2(101, 100));
  EXPECT_EQ(sink.Gestures[1].Delta, Vector2(-29, 0));
  EXPECT_EQ(sink.Gestures[1].StartPosition, Vector2(100, 100));
}

TEST_F(GestureTest, AMoveThatGoesNowhereIsDeliveredAsHeld) {
  input->HandleTouch(sink, {{10, 10}, EKelTouchState::Pressed, 0});
  // A move to the same position is passed on as Held, so a sink never sees it as movement.
  input->HandleTouch(sink, {{10, 10}, EKelTouchState::Moved, 0});
  EXPECT_EQ(sink.Touches.back().TouchState, EKelTouchState::Held);
  EXPECT_THAT(sink.Gestures, IsEmpty());
}

TEST_F(GestureTest, AFlickCarriesTheVelocityOfTheLastFullWindow) {
  Land({0, 100});
  Step();
  for (const float x : {15.0f, 30.0f, 45.0f, 60.0f, 300.0f}) {
    Move({x, 100});
    Step();
  }
  Lift({300, 100});
  Step();
  ASSERT_EQ(sink.Gestures.back().GestureType, Flick);
  // The velocity is 60 pixels over 3 frames, 320 pixels per second. The jump from 60 to 300 comes
  // in a window that is not yet full at the release, so it does not count.
  EXPECT_FLOAT_EQ(sink.Gestures.back().Delta.X, 60 / (3 * kFrameSeconds));
}

TEST_F(GestureTest, AFlickRightAfterThePressHasAFiniteVelocity) {
  Stroke({100, 100}, {100, 200});
  Land({100, 100});
  Step();
  Lift({100, 200});
  // With no time passed between press and release there is nothing to divide by, so the flick is
  // delivered with a velocity of zero. The first stroke took one frame: 100 / (1 / 16) = 1600.
  Step(1, /*seconds=*/0);
  ASSERT_THAT(sink.GestureTypes(), ElementsAre(Flick, Flick));
  EXPECT_EQ(sink.Gestures[0].Delta, Vector2(0, 100 / kFrameSeconds));
  EXPECT_EQ(sink.Gestures[1].Delta, Vector2::Zero);
}

TEST_F(GestureTest, APressAfterALostReleaseStartsAfresh) {
  input->HandleTouch(sink, {{10, 10}, EKelTouchState::Pressed, 0});
  // Finger 0 lands again without having been lifted. Measured from the old press at (10, 10), this
  // stroke would be far too long for a tap.
  Stroke({400, 400}, {400, 400});
  ASSERT_THAT(sink.GestureTypes(), ElementsAre(Tap));
  EXPECT_EQ(sink.Gestures[0].Position, Vector2(400, 400));
}

TEST_F(GestureTest, ACancelledTouchMakesNoGesture) {
  Land({100, 100});
  Step();
  Report(0, TouchPhase::Canceled, {100, 100});
  Step();
  // After the cancel no press is left for this late release to complete.
  input->HandleTouch(sink, {{100, 100}, EKelTouchState::Released, 0});
  EXPECT_THAT(sink.Gestures, IsEmpty());
}

TEST_F(GestureTest, TwoFingersPinchOrDragByTheAngleBetweenTheirMoves) {
  struct Case {
    Vector2 secondMove;
    std::vector<EKelGestureType> expected;
  };
  const Vector2 first(200, 200), second(400, 200), firstMove(10, 0);
  // Against a first move of (10, 0), (-20, 5) points nearly the opposite way and pinches, (5, 5)
  // is 45 degrees off and drags, and (0, 10) is at a right angle and does neither. A zero move has
  // no direction at all.
  for (const Case& c : {Case{{-20, 5}, {Pinch}}, Case{{5, 5}, {TwoFingerDrag}}, Case{{0, 10}, {}},
                        Case{{0, 0}, {}}}) {
    SCOPED_TRACE(c.secondMove.ToString());
    sink = {};
    Land(first, 0);
    Land(second, 1);
    Step(2);
    Move(first + firstMove, 0);
    Move(second + c.secondMove, 1);
    Step();
    Lift(first + firstMove, 0);
    Lift(second + c.secondMove, 1);
    Step(2);
    EXPECT_EQ(sink.GestureTypes(), c.expected);
    for (const KelGesture& gesture : sink.Gestures) {
      EXPECT_EQ(gesture.Position2, second + c.secondMove);
      EXPECT_EQ(gesture.Delta, firstMove);
      EXPECT_EQ(gesture.Delta2, c.secondMove);
    }
  }
}

TEST_F(GestureTest, TheFingerLeftFromAPairStillTouchesButMakesNoGestures) {
  Land({100, 100}, 0);
  Step();
  Land({300, 100}, 1);
  Step();
  Lift({300, 100}, 1);
  Step();
  // Alone, this finger would drag. Once it has been part of a pair it makes no gesture, though its
  // touches are still delivered.
  Move({200, 200}, 0);
  Step();
  EXPECT_EQ(sink.Touches.back().Position, Vector2(200, 200));
  EXPECT_THAT(sink.Gestures, IsEmpty());
}

TEST_F(GestureTest, AThirdFingerJoiningThePairIsNotComparedWithTheOneThatLeft) {
  for (int finger = 0; finger < 3; ++finger) Land({100.0f * finger, 100}, finger);
  Step();
  Lift({0, 100}, 0);
  Step();
  // Fingers 1 and 2 become the new pair and first need positions of their own to compare with, so
  // two moves of 10 pixels give just one gesture.
  for (const float y : {110.0f, 120.0f}) {
    Move({100, y}, 1);
    Move({200, y}, 2);
    Step();
  }
  ASSERT_THAT(sink.GestureTypes(), ElementsAre(TwoFingerDrag));
  EXPECT_EQ(sink.Gestures[0].Delta, Vector2(0, 10));
  EXPECT_EQ(sink.Gestures[0].Delta2, Vector2(0, 10));
  EXPECT_EQ(sink.Gestures[0].TouchID, 1);
  EXPECT_EQ(sink.Gestures[0].TouchID2, 2);
}

TEST_F(GestureTest, ClearPressedMutesOnlyOneFingerGestures) {
  // This is Step with ClearPressed put between the update and the delivery, which is where it can
  // mute what the frame has just found.
  const auto stepMuted = [&] {
    BeginFrame();
    input->ClearPressed();
    input->UpdateUserInterface(sink);
  };
  Land({100, 100});
  Step();
  Lift({100, 100});
  stepMuted();
  Stroke({100, 100}, {100, 100});  // The muted tap still counts as the first of two.

  Land({100, 100}, 0);
  Land({200, 100}, 1);
  Step();
  Move({90, 100}, 0);
  Move({210, 100}, 1);
  stepMuted();
  EXPECT_THAT(sink.GestureTypes(), ElementsAre(DoubleTap, Pinch));
}

TEST_F(GestureTest, TheMouseActsAsTouchZero) {
  using enum EKelTouchState;
  Device().ReportMouseMove(ToHost({100, 100}));
  Step();
  // Moving the mouse without a button makes no touch.
  EXPECT_EQ(input->TouchCount, 0);
  Device().ReportMouseButton(0, true);
  Step(2);
  EXPECT_EQ(input->TouchCount, 1);
  Device().ReportMouseMove(ToHost({105, 100}));
  Step();
  Device().ReportMouseButton(0, false);
  Step(2);
  EXPECT_THAT(sink.TouchStates(), ElementsAre(Pressed, Held, Moved, Released));
  EXPECT_THAT(sink.Touches, Each(testing::Field(&KelTouch::TouchID, 0)));
  // The button is up 3 frames after the press and 5 pixels away, both within the limits of a tap,
  // so a tap follows the drag. It is placed at the press, not at the release.
  ASSERT_THAT(sink.GestureTypes(), ElementsAre(Drag, Tap));
  EXPECT_EQ(sink.Gestures[1].Position, Vector2(100, 100));
}

TEST_F(GestureTest, TwoMouseButtonsDoNotDoubleTheTimeHeld) {
  Device().ReportMouseButton(0, true);
  Device().ReportMouseButton(1, true);
  // The count of frames is the same as for one finger; adding time once per button would bring the
  // hold in half of it.
  Step(17);
  EXPECT_THAT(sink.Gestures, IsEmpty());
  Step();
  EXPECT_THAT(sink.GestureTypes(), ElementsAre(Hold));
}

TEST_F(GestureTest, NothingIsDeliveredThatTheDeviceDoesNotSupport) {
  Restart(EAppStore::WiiU, /*touchOnly=*/true);
  Device().ReportMouseButton(0, true);
  Step();
  // Restart turns touch support on, so it is switched off after the restart.
  Frame::SupportsTouch = false;
  Land({100, 100});
  Step();
  EXPECT_THAT(sink.Touches, IsEmpty());
}

}  // namespace
}  // namespace Testing
