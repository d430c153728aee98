#include "engine/input/Buttons.h"

namespace Kelvane {

std::string ToString(Buttons button) {
  switch (button) {
    case Buttons::DPadUp: return "DPadUp";
    case Buttons::DPadDown: return "DPadDown";
    case Buttons::DPadLeft: return "DPadLeft";
    case Buttons::DPadRight: return "DPadRight";
    case Buttons::Start: return "Start";
    case Buttons::Back: return "Back";
    case Buttons::LeftStick: return "LeftStick";
    case Buttons::RightStick: return "RightStick";
    case Buttons::LeftShoulder: return "LeftShoulder";
    case Buttons::RightShoulder: return "RightShoulder";
    case Buttons::BigButton: return "BigButton";
    case Buttons::A: return "A";
    case Buttons::B: return "B";
    case Buttons::X: return "X";
    case Buttons::Y: return "Y";
    case Buttons::LeftThumbstickLeft: return "LeftThumbstickLeft";
    case Buttons::RightTrigger: return "RightTrigger";
    case Buttons::LeftTrigger: return "LeftTrigger";
    case Buttons::RightThumbstickUp: return "RightThumbstickUp";
    case Buttons::RightThumbstickDown: return "RightThumbstickDown";
    case Buttons::RightThumbstickRight: return "RightThumbstickRight";
    case Buttons::RightThumbstickLeft: return "RightThumbstickLeft";
    case Buttons::LeftThumbstickUp: return "LeftThumbstickUp";
    case Buttons::LeftThumbstickDown: return "LeftThumbstickDown";
    case Buttons::LeftThumbstickRight: return "LeftThumbstickRight";
  }
  return std::to_string(static_cast<int>(button));
}

}  // namespace Kelvane
