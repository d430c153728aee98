#pragma once

#include <array>
#include <string_view>

#include "engine/input/Buttons.h"

namespace Kelvane {

/// Reads the pad as buttons, including the directions that the host reports as axes.
class GamePadManager {
 public:
  /// Samples the axes; call once per frame.
  void Update(float secondsElapsed);
  /// There is nothing to reset: every frame samples the pad afresh.
  void Reset() {}

  bool IsDown(Buttons button) const;
  /// A direction is pressed only from rest and released only to rest, never by reversing.
  bool WasPressed(Buttons button) const;
  bool WasReleased(Buttons button) const;

  /// The host's name for a button.
  static std::string_view ButtonName(Buttons button);

 private:
  /// How far each of the ten directions is pushed; negative when pushed the opposite way.
  using Deflections = std::array<float, 10>;

  Deflections current{};
  Deflections last{};
};

}  // namespace Kelvane
