#pragma once

#include <limits>
#include <map>
#include <optional>

#include "engine/input/KelGesture.h"
#include "engine/input/KelTouch.h"

namespace Kelvane {

/// What is known of one finger since it landed.
struct KelTouchStatus {
  Vector2 StartPosition;
  Vector2 LastPostion;
  /// The move reported by the last `Drag`.
  Vector2 LastDelta;
  /// The frame time of the last sample, in seconds.
  float LastSecondsElapsed = 0;
  float TotalSecondsElapsed = 0;
  int NumSamples = 0;
  Vector2 PositionOfLastVelocitySample;
  float SecondsSinceLastVelocitySample = 0;
  Vector2 Velocity;
  /// The finger has strayed or has held already, so no `Hold` can follow.
  bool Moved = false;
  /// Several mouse buttons report the same touch in one frame; it is sampled once.
  bool GotInfoThisFrame = true;
};

/// The last pair of fingers seen, the lower id first.
struct KelMultiTouchStatus {
  int TouchID = 0;
  Vector2 LastPosition;
  int TouchID2 = 0;
  Vector2 LastPosition2;
};

/// Turns a stream of touches into gestures.
class GestureRecognizer {
 public:
  /// Advances the clock that tells a double tap from two taps.
  void AddTime(float secondsElapsed) { secondsSinceLastTap += secondsElapsed; }
  /// Call before each frame's touches.
  void BeginFrame();

  /// The touch, as `Held` if it claims to have moved but has not.
  KelTouch Settle(KelTouch touch) const;
  /// Follows one finger and returns the gesture that this report completes.
  std::optional<KelGesture> Track(const KelTouch& touch, float secondsElapsed);
  /// Follows two fingers. Fingers already down make no one-finger gestures afterwards.
  std::optional<KelGesture> TrackPair(KelTouch touch1, KelTouch touch2);

 private:
  std::optional<KelGesture> RecognizeRelease(const KelTouchStatus& status, const KelTouch& touch);

  std::map<int, KelTouchStatus> touchStatus;
  KelMultiTouchStatus multiTouchStatus;
  float secondsSinceLastTap = std::numeric_limits<float>::infinity();
  Vector2 lastTapPosition;
};

}  // namespace Kelvane
