/*
 * Drives the engine's mouse input with simulated reports and checks what a game can then see:
 * polled buttons, wheel and position, events, and touches made from pointer events. Three tests
 * report to the device and call Step before they look at the result. The last one goes round the
 * device and feeds a PlatformMouseHandler directly, collecting the touches in the sink.
 */
#include "engine/input/InputFixture.h"
#include "engine/input/PlatformMouseHandler.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::Pair;

class MouseTest : public InputFixture {};

TEST_F(MouseTest, ButtonsWheelAndPositionAreReadableOnlyWithAMouse) {
  for (const bool hasMouse : {true, false}) {
    Restart(EAppStore::GooglePlay, /*touchOnly=*/!hasMouse);
    Device().ReportMouseMove(ToHost({30, 40}));
    Device().ReportMouseButton(1, true);
    Device().ReportMouseScroll(-2);
    Step();
    EXPECT_FALSE(input->IsLeftMouseButtonDown());
    EXPECT_EQ(input->IsRightMouseButtonDown(), hasMouse);
    // The wheel counts 120 for each notch, so a scroll of -2 reads as -240.
    EXPECT_EQ(input->GetMouseWheelDelta(), hasMouse ? -240 : 0);
    EXPECT_EQ(input->GetMousePosition(), hasMouse ? Vector2(30, 40) : Vector2::Zero);
  }
}

TEST_F(MouseTest, TheWheelEventReportsChanges) {
  std::vector<std::pair<int, int>> events;
  input->MouseClickManager->WheelScrolled.Subscribe([&](auto&, WheelScrolledEventArgs& e) {
    events.emplace_back(e.ScrollWheelPosition, e.ScrollWheelDelta);
  });
  Device().ReportMouseScroll(1);
  // Three steps give two events: the scroll itself, then the fall back to 0 with a delta of -120.
  // The step without a change raises nothing.
  Step(3);
  EXPECT_THAT(events, ElementsAre(Pair(120, 120), Pair(0, -120)));
}

TEST_F(MouseTest, AButtonHandlerMayUnsubscribeItself) {
  MouseButtonManager& button = input->MouseClickManager->LeftButton;
  std::string log;
  int subscription = 0;
  subscription = button.Pressed.Subscribe([&](MouseButtonManager& sender, auto&) {
    // This runs while the event is being raised. The id is captured by reference because Subscribe
    // returns it only after the lambda exists.
    sender.Pressed.Unsubscribe(subscription);
    log += "down ";
  });
  button.Released.Subscribe([&](auto&, auto&) { log += "up "; });
  for (const bool down : {true, false, true, false}) {
    Device().ReportMouseButton(0, down);
    Step(2);
  }
  EXPECT_EQ(log, "down up up ");
}

TEST_F(MouseTest, PointerEventsBecomeATouchWhileNoFingerIsDown) {
  using enum EKelTouchState;
  Frame::ScreenScale = 2;
  PlatformMouseHandler handler;
  const auto send = [&](Host::PointerEventType type, Vector2 position) {
    handler.OnPointerEvent({type, position});
    handler.UpdateInput(*input, sink);
  };

  send(Host::PointerEventType::Down, {20, 40});
  send(Host::PointerEventType::Move, {0, 0});
  // A scale of 2 halves {20, 40} to (10, 20), and the plain Move to {0, 0} leaves the held touch
  // where it was.
  EXPECT_EQ(sink.Touches.back().Position, Vector2(10, 20));
  send(Host::PointerEventType::Drag, {30, 40});
  send(Host::PointerEventType::Up, {30, 40});
  handler.UpdateInput(*input, sink);
  // With a finger down, the next Down adds no touch, so the list still ends with Released.
  input->TouchCount = 1;
  send(Host::PointerEventType::Down, {20, 40});

  EXPECT_THAT(sink.TouchStates(), ElementsAre(Pressed, Held, Moved, Released));
  EXPECT_EQ(sink.Touches.back().TouchID, 128);
}

}  // namespace
}  // namespace Testing
