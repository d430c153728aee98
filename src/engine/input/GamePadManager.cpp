#include "engine/input/GamePadManager.h"

#include <optional>

#include "engine/input/PadAxisNames.h"
#include "host/Input.h"

namespace Kelvane {
namespace {

/// A button that is one direction of an axis.
struct Direction {
  Buttons button;
  std::string_view axis;
  float sign;
};

constexpr Direction kDirections[] = {
    {Buttons::DPadUp, PadAxisNames::DPadVertical, 1},
    {Buttons::DPadDown, PadAxisNames::DPadVertical, -1},
    {Buttons::DPadLeft, PadAxisNames::DPadHorizontal, -1},
    {Buttons::DPadRight, PadAxisNames::DPadHorizontal, 1},
    {Buttons::LeftThumbstickUp, PadAxisNames::LeftVertical, 1},
    {Buttons::LeftThumbstickDown, PadAxisNames::LeftVertical, -1},
    {Buttons::LeftThumbstickLeft, PadAxisNames::LeftHorizontal, -1},
    {Buttons::LeftThumbstickRight, PadAxisNames::LeftHorizontal, 1},
    {Buttons::LeftTrigger, PadAxisNames::LeftTrigger, 1},
    {Buttons::RightTrigger, PadAxisNames::RightTrigger, 1},
};

std::optional<std::size_t> FindDirection(Buttons button) {
  for (std::size_t i = 0; i < std::size(kDirections); ++i) {
    if (kDirections[i].button == button) return i;
  }
  return std::nullopt;
}

}  // namespace

void GamePadManager::Update(float /*secondsElapsed*/) {
  static_assert(std::size(kDirections) == std::tuple_size_v<Deflections>);
  last = current;
  for (std::size_t i = 0; i < current.size(); ++i) {
    current[i] = kDirections[i].sign * Host::Input::Get().GetAxis(kDirections[i].axis);
  }
}

bool GamePadManager::IsDown(Buttons button) const {
  if (const auto i = FindDirection(button)) return current[*i] > 0;
  return Host::Input::Get().IsButtonDown(ButtonName(button));
}

bool GamePadManager::WasPressed(Buttons button) const {
  if (const auto i = FindDirection(button)) return last[*i] == 0 && current[*i] > 0;
  return Host::Input::Get().WasButtonPressed(ButtonName(button));
}

bool GamePadManager::WasReleased(Buttons button) const {
  if (const auto i = FindDirection(button)) return last[*i] > 0 && current[*i] == 0;
  return Host::Input::Get().WasButtonReleased(ButtonName(button));
}

std::string_view GamePadManager::ButtonName(Buttons button) {
  switch (button) {
    case Buttons::Start: return "Button Start";
    case Buttons::Back: return "Button Back";
    case Buttons::LeftShoulder: return "Button Left Shoulder";
    case Buttons::RightShoulder: return "Button Right Shoulder";
    case Buttons::A: return "Button A";
    case Buttons::B: return "Button B";
    case Buttons::X: return "Button X";
    case Buttons::Y: return "Button Y";
    case Buttons::RightTrigger: return "Button Right Trigger";
    case Buttons::LeftTrigger: return "Button Left Trigger";
    default: return "Button Unknown";
  }
}

}  // namespace Kelvane
