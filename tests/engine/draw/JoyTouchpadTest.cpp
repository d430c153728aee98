/*
 * Tests a touch pad that works as a joystick, by sending it touches and reading two axes back
 * through the input manager. The pad is the active input element, so touches and gestures sent to
 * the UI reach it. Expected readings are the finger's offset from a centre divided by 50 and held
 * between -1 and 1.
 */
#include "engine/draw/JoyTouchpad.h"
#include "engine/draw/UIFixture.h"
#include "host/Device.h"

namespace Testing {
namespace {

using enum EKelTouchState;

class JoyTouchpadTest : public UIFixture {
 protected:
  JoyTouchpadTest() {
    ui.ActiveInputUIElement = pad;
    input.AddAxis("X",
                  std::make_shared<JoyTouchpadAxis>(pad, EJoyToucpadAxisType::Horizontal, false));
    input.AddAxis("Down",
                  std::make_shared<JoyTouchpadAxis>(pad, EJoyToucpadAxisType::Vertical, true));
  }

  /// Moves the finger and returns the reading with y down, like the screen.
  Vector2 MoveTo(Vector2 position, int id = 0) {
    Touch(Moved, id, position);
    return {input.GetAxis("X"), input.GetAxis("Down")};
  }

  std::shared_ptr<JoyTouchpad> pad = std::make_shared<JoyTouchpad>();
};

TEST_F(JoyTouchpadTest, ReadsTheOffsetOfTheFirstFingerUntilItLifts) {
  pad->PadImage = std::make_shared<UIElement>();
  Touch(Pressed, 0, {100, 100});
  EXPECT_EQ(pad->PadImage->GetAlpha(), 0.5f);
  // 30 pixels right read 30 / 50 = 0.6. One pixel up still reads 0, but two read -2 / 50 = -0.04.
  EXPECT_EQ(MoveTo({130, 99}), Vector2(0.6f, 0));
  EXPECT_EQ(MoveTo({130, 98}), Vector2(0.6f, -0.04f));
  EXPECT_EQ(MoveTo({200, 0}), Vector2(1, -1));
  // A second finger leaves the reading of the first as it was.
  EXPECT_EQ(MoveTo({0, 500}, 1), Vector2(1, -1));

  Touch(Released);
  EXPECT_EQ(Vector2(pad->XAxis, pad->YAxis), Vector2::Zero);
  EXPECT_EQ(pad->PadImage->GetAlpha(), 0.25f);
}

TEST_F(JoyTouchpadTest, TheCentreJumpsToWhereTheFingerTurnedBack) {
  Touch(Pressed, 0, {100, 100});
  MoveTo({130, 70});
  // 5 pixels back on each axis is too little to move the centre, so x is still (125 - 100) / 50 =
  // 0.5.
  EXPECT_EQ(MoveTo({125, 75}), Vector2(0.5f, -0.5f));
  // 10 pixels back is enough: the centre is now (130, 70), and x reads (120 - 130) / 50 = -0.2.
  EXPECT_EQ(MoveTo({120, 80}), Vector2(-0.2f, 0.2f));
}

TEST_F(JoyTouchpadTest, AFingerThatOnlySkipsKeepsItsCentre) {
  Touch(Pressed, 0, {100, 100});
  for (const auto& [secondsOff, expected] : {std::pair(0.05, 0.6f), std::pair(0.2, 0.2f)}) {
    Touch(Released);
    Host::Device::Get().Seconds += secondsOff;
    Touch(Pressed, 0, {120, 100});
    // After 0.05 seconds off the centre is still at 100, giving 30 / 50. After 0.2 seconds the new
    // press at 120 is the centre, giving 10 / 50.
    EXPECT_EQ(MoveTo({130, 100}).X, expected);
  }
}

TEST_F(JoyTouchpadTest, AFlickMarksTheActionOfItsDirection) {
  pad->SwipeUpAction = "Jump";
  pad->SwipeRightAction = "Dash";
  const auto flick = [&](Vector2 velocity) {
    return ui.HandleGesture({.Delta = velocity, .GestureType = EKelGestureType::Flick});
  };
  // The larger component decides the direction, and negative y is up. Down and left have no action
  // here, so those flicks go unhandled.
  EXPECT_FALSE(flick({10, 100}));
  EXPECT_FALSE(flick({-100, -10}));
  EXPECT_TRUE(flick({10, -100}));
  EXPECT_TRUE(input.WasPressed("Jump"));
  EXPECT_FALSE(input.WasPressed("Dash"));
  EXPECT_TRUE(flick({100, -10}));
  EXPECT_TRUE(input.WasPressed("Dash"));
}

}  // namespace
}  // namespace Testing
