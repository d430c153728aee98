#include "engine/input/GestureRecognizer.h"

#include <utility>

namespace Kelvane {
namespace {

constexpr float kHoldSeconds = 1;
/// A finger that has been this many game pixels from where it landed no longer holds.
constexpr float kHoldCancelDistance = 30;
constexpr float kTapSeconds = 0.25f;
constexpr float kDoubleTapSeconds = 0.25f;
constexpr int kSamplesPerVelocity = 4;
/// Two fingers drag when they move within 60 degrees of each other, and pinch when they move
/// within 60 degrees of opposite ways.
constexpr float kAlignedCosine = 0.5f;

KelGesture MakeGesture(EKelGestureType type, const KelTouchStatus& status, const KelTouch& touch,
                       Vector2 delta = {}) {
  return {.Position = type == EKelGestureType::Drag ? touch.Position : status.StartPosition,
          .Delta = delta,
          .GestureType = type,
          .TouchID = touch.TouchID,
          .StartPosition = status.StartPosition};
}

void MeasureVelocity(KelTouchStatus& status, Vector2 position, float frameSeconds) {
  // The window leaves this frame out, so it is empty for a release right after the press.
  const float window = std::exchange(status.SecondsSinceLastVelocitySample, 0);
  const float seconds = window > 0 ? window : frameSeconds;
  const Vector2 move = position - std::exchange(status.PositionOfLastVelocitySample, position);
  status.Velocity = seconds > 0 ? move / seconds : Vector2::Zero;
}

/// Returns the frame time of the sample: a touch that is reported twice in a frame is sampled once.
float TakeSample(KelTouchStatus& status, const KelTouch& touch, float frameSeconds) {
  if (std::exchange(status.GotInfoThisFrame, true)) return status.LastSecondsElapsed;
  ++status.NumSamples;
  status.TotalSecondsElapsed += frameSeconds;
  const bool releasedEarly =
      touch.TouchState == EKelTouchState::Released && status.NumSamples < kSamplesPerVelocity;
  if (releasedEarly || status.NumSamples % kSamplesPerVelocity == 0) {
    MeasureVelocity(status, touch.Position, frameSeconds);
  } else {
    status.SecondsSinceLastVelocitySample += frameSeconds;
  }
  return frameSeconds;
}

KelGesture RecognizeDrag(KelTouchStatus& status, const KelTouch& touch) {
  const Vector2 delta = touch.Position - std::exchange(status.LastPostion, touch.Position);
  status.LastDelta = delta;
  status.Moved |= Vector2::Distance(touch.Position, status.StartPosition) >= kHoldCancelDistance;
  return MakeGesture(EKelGestureType::Drag, status, touch, delta);
}

std::optional<KelGesture> RecognizeHold(KelTouchStatus& status, const KelTouch& touch) {
  if (status.Moved || status.TotalSecondsElapsed <= kHoldSeconds) return std::nullopt;
  status.Moved = true;
  return MakeGesture(EKelGestureType::Hold, status, touch);
}

std::optional<EKelGestureType> ClassifyMoves(Vector2 move1, Vector2 move2) {
  if (move1 == Vector2::Zero || move2 == Vector2::Zero) return std::nullopt;
  const float cosine = Vector2::Dot(Vector2::Normalize(move1), Vector2::Normalize(move2));
  if (cosine > kAlignedCosine) return EKelGestureType::TwoFingerDrag;
  if (cosine < -kAlignedCosine) return EKelGestureType::Pinch;
  return std::nullopt;
}

}  // namespace

void GestureRecognizer::BeginFrame() {
  for (auto& [id, status] : touchStatus) status.GotInfoThisFrame = false;
}

KelTouch GestureRecognizer::Settle(KelTouch touch) const {
  const auto found = touchStatus.find(touch.TouchID);
  if (found != touchStatus.end() && touch.TouchState == EKelTouchState::Moved &&
      touch.Position == found->second.LastPostion) {
    touch.TouchState = EKelTouchState::Held;
  }
  return touch;
}

std::optional<KelGesture> GestureRecognizer::Track(const KelTouch& touch, float secondsElapsed) {
  if (touch.TouchState == EKelTouchState::Pressed) {
    // Replaces the record of an earlier touch whose release never arrived.
    touchStatus[touch.TouchID] = {.StartPosition = touch.Position,
                                  .LastPostion = touch.Position,
                                  .PositionOfLastVelocitySample = touch.Position};
    return std::nullopt;
  }

  const auto found = touchStatus.find(touch.TouchID);
  if (found == touchStatus.end()) return std::nullopt;
  KelTouchStatus& status = found->second;
  const float frameSeconds = TakeSample(status, touch, secondsElapsed);
  if (touch.TouchState == EKelTouchState::Moved || touch.TouchState == EKelTouchState::Held) {
    status.LastSecondsElapsed = frameSeconds;
  }

  std::optional<KelGesture> gesture;
  switch (touch.TouchState) {
    case EKelTouchState::Moved: gesture = RecognizeDrag(status, touch); break;
    case EKelTouchState::Held: gesture = RecognizeHold(status, touch); break;
    case EKelTouchState::Released: gesture = RecognizeRelease(status, touch); break;
    default: break;
  }
  if (touch.HasEnded()) touchStatus.erase(found);
  return gesture;
}

std::optional<KelGesture> GestureRecognizer::RecognizeRelease(const KelTouchStatus& status,
                                                              const KelTouch& touch) {
  const float reach = KelGesture::MaxStationaryDistance();
  if (Vector2::Distance(touch.Position, status.StartPosition) > reach) {
    return MakeGesture(EKelGestureType::Flick, status, touch, status.Velocity);
  }
  if (status.TotalSecondsElapsed >= kTapSeconds) return std::nullopt;

  const bool isDouble = secondsSinceLastTap < kDoubleTapSeconds &&
                        Vector2::Distance(touch.Position, lastTapPosition) < reach;
  secondsSinceLastTap = 0;
  lastTapPosition = touch.Position;
  return MakeGesture(isDouble ? EKelGestureType::DoubleTap : EKelGestureType::Tap, status, touch);
}

std::optional<KelGesture> GestureRecognizer::TrackPair(KelTouch touch1, KelTouch touch2) {
  touchStatus.clear();
  if (touch2.TouchID < touch1.TouchID) std::swap(touch1, touch2);
  const KelMultiTouchStatus last = std::exchange(
      multiTouchStatus, {touch1.TouchID, touch1.Position, touch2.TouchID, touch2.Position});

  // A finger that has just landed, or has taken another's place in the pair, has no move yet.
  const auto either = [&](EKelTouchState state) {
    return touch1.TouchState == state || touch2.TouchState == state;
  };
  const bool samePair = last.TouchID == touch1.TouchID && last.TouchID2 == touch2.TouchID;
  if (!samePair || either(EKelTouchState::Pressed) || !either(EKelTouchState::Moved)) {
    return std::nullopt;
  }

  const Vector2 move1 = touch1.Position - last.LastPosition;
  const Vector2 move2 = touch2.Position - last.LastPosition2;
  const auto type = ClassifyMoves(move1, move2);
  if (!type) return std::nullopt;
  return KelGesture{.Position = touch1.Position,
                    .Position2 = touch2.Position,
                    .Delta = move1,
                    .Delta2 = move2,
                    .GestureType = *type,
                    .TouchID = touch1.TouchID,
                    .TouchID2 = touch2.TouchID};
}

}  // namespace Kelvane
