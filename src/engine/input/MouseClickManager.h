#pragma once

#include <functional>

#include "engine/input/Event.h"
#include "math/Vector2.h"

namespace Kelvane {

class MouseButtonManager;
class MouseClickManager;

struct MouseClickEventArgs {
  Vector2 Position;
  bool Handled = false;
};

/// Wheel values count 120 to the notch.
struct WheelScrolledEventArgs {
  int ScrollWheelPosition = 0;
  int ScrollWheelDelta = 0;
};

using MouseClickHandler = std::function<void(MouseButtonManager& sender, MouseClickEventArgs& e)>;
using WheelScrolledHandler =
    std::function<void(MouseClickManager& sender, WheelScrolledEventArgs& e)>;

class MouseButtonManager {
 public:
  /// 0 is the left button, 1 the right.
  explicit MouseButtonManager(int buttonNumber) : buttonNumber(buttonNumber) {}

  bool IsDown() const;
  bool WasPressed() const;
  bool WasReleased() const;

  /// Raises at most one of the two events.
  void Update(Vector2 position);

  Event<MouseClickHandler> Pressed;
  Event<MouseClickHandler> Released;

 private:
  int buttonNumber;
};

/// The mouse as a mouse rather than as a touch. Positions are device pixels from the bottom left.
class MouseClickManager {
 public:
  void Update();

  /// This frame's whole notches, times 120.
  int GetWheelDelta() const;
  Vector2 GetCurrentPostion() const { return lastPosition; }

  MouseButtonManager LeftButton{0};
  MouseButtonManager RightButton{1};
  /// The move between the last two updates.
  Vector2 DeltaPosition;
  /// Raised when the wheel's value differs from the previous frame's.
  Event<WheelScrolledHandler> WheelScrolled;

 private:
  Vector2 lastPosition;
  int lastWheelDelta = 0;
};

}  // namespace Kelvane
