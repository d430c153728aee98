/*
 * Turns one finger's movement into two axis readings. Capture sets the centres, Follow measures
 * the offset on each move and shifts the centre on a reversal, and Lift zeroes the readings.
 * JoyTouchpadAxis reads the latest values from the pad it shares.
 */
#include "engine/draw/JoyTouchpad.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/input/KelInputManager.h"
#include "host/Device.h"

namespace Kelvane {
namespace {

constexpr float kHeldAlpha = 0.5f;
constexpr float kIdleAlpha = 0.25f;
/// A finger that is off the glass no longer than this has only skipped.
constexpr double kSkipSeconds = 0.1;

}  // namespace

bool JoyTouchpad::HandleTouch(const KelTouch& touch) {
  // While one finger holds the pad, others get the base class's handling.
  if (touchID && *touchID != touch.TouchID) return UIElement::HandleTouch(touch);

  if (touch.HasEnded()) {
    Lift(touch);
  } else if (touch.TouchState == EKelTouchState::Pressed) {
    Capture(touch);
    // Cleared after Capture, which reads it to decide whether the old centre survives.
    liftTime.reset();
  } else if (touch.TouchState == EKelTouchState::Moved) {
    // A finger can also be taken up in mid-move, when none holds the pad.
    if (!touchID) Capture(touch);
    XAxis = Follow(horizontal, touch.Position.X);
    // Screen Y grows downwards, so the sign is turned to make up positive.
    YAxis = -Follow(vertical, touch.Position.Y);
  }
  return true;
}

bool JoyTouchpad::HandleGesture(const KelGesture& gesture) {
  const Vector2 velocity = gesture.Delta;
  // Equal speeds on both axes have no main direction, so they are not a swipe.
  const bool isSwipe =
      gesture.GestureType == EKelGestureType::Flick && std::abs(velocity.X) != std::abs(velocity.Y);
  if (isSwipe && !SwipeAction(velocity).empty() && KelInputManager::Instance) {
    KelInputManager::Instance->AddPressed(SwipeAction(velocity));
    return true;
  }
  return UIElement::HandleGesture(gesture);
}

void JoyTouchpad::Capture(const KelTouch& touch) {
  CaptureTouch(touch.TouchID);
  if (!liftTime || Host::Device::Get().Seconds - *liftTime > kSkipSeconds) {
    horizontal = {touch.Position.X, touch.Position.X};
    vertical = {touch.Position.Y, touch.Position.Y};
  }
  touchID = touch.TouchID;
  if (PadImage) PadImage->SetAlpha(kHeldAlpha);
}

/// Returns the reading at `position`. A jump of the centre counts from the next move.
float JoyTouchpad::Follow(Track& track, float position) const {
  float offset = position - track.center;
  if (std::abs(offset) < DeadZone) offset = 0;

  // With centre 100, extreme 140 and the finger back at 135, the way back is 5, above a ResetZone
  // of 4, so the centre becomes 140. This call still returns 35 / 50 = 0.7; a next move to 130
  // reads -0.2.
  const float wayBack = offset > 0 ? track.extreme - position : position - track.extreme;
  if (wayBack < 0) {
    track.extreme = position;
  } else if (wayBack > ResetZone) {
    track.center = track.extreme;
  }
  return std::clamp(offset / MaxPixelScale, -1.0f, 1.0f);
}

void JoyTouchpad::Lift(const KelTouch& touch) {
  touchID.reset();
  XAxis = YAxis = 0;
  if (PadImage) PadImage->SetAlpha(kIdleAlpha);
  liftTime = Host::Device::Get().Seconds;
  ReleaseTouch(touch.TouchID);
}

const std::string& JoyTouchpad::SwipeAction(Vector2 velocity) const {
  if (std::abs(velocity.Y) > std::abs(velocity.X)) {
    return velocity.Y < 0 ? SwipeUpAction : SwipeDownAction;
  }
  return velocity.X < 0 ? SwipeLeftAction : SwipeRightAction;
}

JoyTouchpadAxis::JoyTouchpadAxis(std::shared_ptr<const JoyTouchpad> pad,
                                 EJoyToucpadAxisType axisType, bool invert)
    : pad(std::move(pad)), axisType(axisType), invert(invert) {
  // Needs this->, since the parameter of the same name has been moved from.
  if (!this->pad) throw std::invalid_argument("A touch pad axis needs a pad");
}

float JoyTouchpadAxis::GetValue(const KelInputManager&) const {
  const float value = axisType == EJoyToucpadAxisType::Horizontal ? pad->XAxis : pad->YAxis;
  return invert ? -value : value;
}

}  // namespace Kelvane
