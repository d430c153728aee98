/*
 * Polls the host's mouse and turns changes into events. Each manager update runs both buttons
 * first, then the wheel, then stores the new position, so click events carry the position stored
 * by the update before.
 */
#include "engine/input/MouseClickManager.h"

#include "host/Input.h"
#include "math/Convert.h"

namespace Kelvane {

bool MouseButtonManager::IsDown() const {
  return Host::Input::Get().IsMouseButtonDown(buttonNumber);
}

bool MouseButtonManager::WasPressed() const {
  return Host::Input::Get().WasMouseButtonPressed(buttonNumber);
}

bool MouseButtonManager::WasReleased() const {
  return Host::Input::Get().WasMouseButtonReleased(buttonNumber);
}

void MouseButtonManager::Update(Vector2 position) {
  // Release is tested first, so a button pressed and released within one frame raises only
  // Released.
  if (WasReleased()) {
    Released.Raise(*this, MouseClickEventArgs{position});
  } else if (WasPressed()) {
    Pressed.Raise(*this, MouseClickEventArgs{position});
  }
}

void MouseClickManager::Update() {
  LeftButton.Update(lastPosition);
  RightButton.Update(lastPosition);

  const int wheel = GetWheelDelta();
  if (wheel != lastWheelDelta) {
    // The delta compares two frames' readings: one notch followed by none raises 120 with delta
    // 120, then 0 with delta -120.
    WheelScrolled.Raise(*this, WheelScrolledEventArgs{wheel, wheel - lastWheelDelta});
  }
  lastWheelDelta = wheel;

  const Vector2 position = Host::Input::Get().GetMousePosition();
  DeltaPosition = position - lastPosition;
  lastPosition = position;
}

int MouseClickManager::GetWheelDelta() const {
  constexpr int kUnitsPerNotch = 120;
  // Truncating before multiplying drops part notches, so a scroll of 1.5 gives 120, not 180.
  return TruncateToInt(Host::Input::Get().GetMouseScroll()) * kUnitsPerNotch;
}

}  // namespace Kelvane
