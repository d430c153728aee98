#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/draw/UIElement.h"
#include "engine/input/InputAxis.h"

namespace Kelvane {

/// A floating analogue stick. Its centre is where the finger lands, and follows the finger when
/// that turns back. It draws nothing itself.
class JoyTouchpad : public UIElement {
 public:
  bool HandleTouch(const KelTouch& touch) override;
  bool HandleGesture(const KelGesture& gesture) override;
  /// Takes the finger. One that lands just after the last has lifted keeps the old centre.
  void Capture(const KelTouch& touch);

  /// The offset in game pixels that reads 1.
  float MaxPixelScale = 50;
  /// Smaller offsets read 0.
  float DeadZone = 2;
  /// How far the finger must come back before the centre jumps to where it turned.
  float ResetZone = 4;

  /// The readings, -1 to 1; right and up are positive.
  float XAxis = 0;
  float YAxis = 0;

  /// The actions that a flick marks as pressed; empty for none.
  std::string SwipeUpAction;
  std::string SwipeDownAction;
  std::string SwipeLeftAction;
  std::string SwipeRightAction;

  /// Optionally shows the pad; it is faded while no finger is down.
  UIElementPtr PadImage;

 private:
  /// The stick along one screen axis.
  struct Track {
    float center = 0;
    /// The furthest the finger has gone in its present direction.
    float extreme = 0;
  };

  float Follow(Track& track, float position) const;
  void Lift(const KelTouch& touch);
  const std::string& SwipeAction(Vector2 velocity) const;

  Track horizontal;
  Track vertical;
  std::optional<int> touchID;
  /// When the last finger lifted, by the host's clock; empty once another has landed.
  std::optional<double> liftTime;
};

enum class EJoyToucpadAxisType { Horizontal, Vertical };

/// Offers one reading of a `JoyTouchpad` to the input manager as an axis.
class JoyTouchpadAxis : public IInputAxis {
 public:
  JoyTouchpadAxis(std::shared_ptr<const JoyTouchpad> pad, EJoyToucpadAxisType axisType,
                  bool invert);

  float GetValue(const KelInputManager& inputManager) const override;

 private:
  std::shared_ptr<const JoyTouchpad> pad;
  EJoyToucpadAxisType axisType;
  bool invert;
};

}  // namespace Kelvane
