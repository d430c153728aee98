/*
 * Reads an axis either from two named actions, asked of the input manager, or straight from a host
 * pad axis whose name depends on the side and the direction.
 */
#include "engine/input/InputAxis.h"

#include <utility>

#include "engine/input/KelInputManager.h"
#include "engine/input/PadAxisNames.h"
#include "host/Input.h"

namespace Kelvane {
namespace {

std::string_view AxisName(EGamePad side, EGamePadAxis axis) {
  using namespace PadAxisNames;
  const bool left = side == EGamePad::Left;
  switch (axis) {
    case EGamePadAxis::LeftRight: return left ? LeftHorizontal : RightHorizontal;
    case EGamePadAxis::UpDown: return left ? LeftVertical : RightVertical;
    default: return left ? LeftTrigger : RightTrigger;
  }
}

}  // namespace

InputAxis::InputAxis(std::string downName, std::string upName,
                     std::optional<std::string> inputModifier)
    : downName(std::move(downName)),
      upName(std::move(upName)),
      inputModifier(std::move(inputModifier)) {}

float InputAxis::GetValue(const KelInputManager& inputManager) const {
  // An idle modifier action silences the axis before either direction is asked. With both
  // directions down the result is 1 - 1 = 0.
  if (inputModifier && !inputManager.IsDown(*inputModifier)) return 0;
  return (inputManager.IsDown(upName) ? 1.0f : 0.0f) -
         (inputManager.IsDown(downName) ? 1.0f : 0.0f);
}

float GamePadAxis::GetValue(const KelInputManager&) const {
  const Host::Input& host = Host::Input::Get();
  const float value = host.GetAxis(AxisName(gamePad, gamePadAxis));
  // Only an exact 0 lets the D-pad in, so a stick that reads 0.01 still wins. The same D-pad axes
  // serve both sides of the pad.
  if (value != 0 || !includeDPad) return value;
  return host.GetAxis(gamePadAxis == EGamePadAxis::LeftRight ? PadAxisNames::DPadHorizontal
                                                             : PadAxisNames::DPadVertical);
}

}  // namespace Kelvane
