/*
 * Translates a host touch report into the engine's own touch value, mapping its phase to a state
 * and its position to game pixels.
 */
#include "engine/input/KelTouch.h"

#include "engine/util/Frame.h"
#include "host/Input.h"

namespace Kelvane {
namespace {

EKelTouchState ToTouchState(Host::TouchPhase phase) {
  switch (phase) {
    case Host::TouchPhase::Began: return EKelTouchState::Pressed;
    case Host::TouchPhase::Moved: return EKelTouchState::Moved;
    case Host::TouchPhase::Stationary: return EKelTouchState::Held;
    case Host::TouchPhase::Ended: return EKelTouchState::Released;
    // Every other phase becomes Invalid, which `HasEnded` counts as the end of the touch.
    default: return EKelTouchState::Invalid;
  }
}

}  // namespace

KelTouch KelTouch::FromPlatformTouch(const Host::Touch& touch) {
  return {ToGamePosition(touch.Position), ToTouchState(touch.Phase), touch.FingerId};
}

Vector2 ToGamePosition(Vector2 hostPosition) {
  // Scaling comes before the flip because ScreenHeight is in game pixels: with height 600 and
  // scale 2, a host y of 200 becomes 600 - 100 = 500.
  return {hostPosition.X / Frame::ScreenScale,
          static_cast<float>(Frame::ScreenHeight) - hostPosition.Y / Frame::ScreenScale};
}

}  // namespace Kelvane
