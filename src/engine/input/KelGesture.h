#pragma once

#include "math/Vector2.h"

namespace Kelvane {

enum class EKelGestureType { Tap, DoubleTap, Hold, Drag, Flick, Pinch, TwoFingerDrag };

/// A recognised gesture, in game pixels. Fields that do not apply to its type are zero.
struct KelGesture {
  /// Where the finger is for drags and pinches; where it landed for taps, holds and flicks.
  Vector2 Position;
  Vector2 Position2;
  /// The finger's latest move; for a flick, its velocity per second.
  Vector2 Delta;
  Vector2 Delta2;
  EKelGestureType GestureType = EKelGestureType::Tap;
  /// Of two fingers, the one with the lower id; the fields ending in 2 describe the other.
  int TouchID = 0;
  int TouchID2 = 0;
  /// Where the finger of a one-finger gesture landed.
  Vector2 StartPosition;

  /// The largest move that still counts as a tap: a quarter of an inch, in game pixels.
  static float MaxStationaryDistance();

  /// True for a double tap too, which is reported in place of the second tap.
  bool IsTap() const {
    return GestureType == EKelGestureType::Tap || GestureType == EKelGestureType::DoubleTap;
  }
};

}  // namespace Kelvane
