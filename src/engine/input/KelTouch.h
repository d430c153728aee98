#pragma once

#include "math/Vector2.h"

namespace Kelvane {

namespace Host {
struct Touch;
}

enum class EKelTouchState { Pressed, Moved, Held, Released, Invalid };

/// One finger, or the mouse acting as one, in one frame.
struct KelTouch {
  /// Game pixels from the top left of the screen, y down.
  Vector2 Position;
  EKelTouchState TouchState = EKelTouchState::Pressed;
  /// Stays the same from press to release. The mouse is touch 0.
  int TouchID = 0;

  static KelTouch FromPlatformTouch(const Host::Touch& touch);

  /// True for the last report of a touch: it was lifted or cancelled.
  bool HasEnded() const {
    return TouchState == EKelTouchState::Released || TouchState == EKelTouchState::Invalid;
  }
};

/// Converts device pixels from the bottom left to game pixels from the top left.
Vector2 ToGamePosition(Vector2 hostPosition);

}  // namespace Kelvane
