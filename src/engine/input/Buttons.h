#pragma once

#include <string>

namespace Kelvane {

/// The buttons of a game pad, with the directions of its sticks and its triggers.
enum class Buttons {
  DPadUp = 1 << 0,
  DPadDown = 1 << 1,
  DPadLeft = 1 << 2,
  DPadRight = 1 << 3,
  Start = 1 << 4,
  Back = 1 << 5,
  LeftStick = 1 << 6,
  RightStick = 1 << 7,
  LeftShoulder = 1 << 8,
  RightShoulder = 1 << 9,
  BigButton = 1 << 11,
  A = 1 << 12,
  B = 1 << 13,
  X = 1 << 14,
  Y = 1 << 15,
  LeftThumbstickLeft = 1 << 21,
  RightTrigger = 1 << 22,
  LeftTrigger = 1 << 23,
  RightThumbstickUp = 1 << 24,
  RightThumbstickDown = 1 << 25,
  RightThumbstickRight = 1 << 26,
  RightThumbstickLeft = 1 << 27,
  LeftThumbstickUp = 1 << 28,
  LeftThumbstickDown = 1 << 29,
  LeftThumbstickRight = 1 << 30,
};

/// The enumerator's name, or the number of a value that has none.
std::string ToString(Buttons button);

}  // namespace Kelvane
