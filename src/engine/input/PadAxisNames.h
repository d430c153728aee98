/*
 * Names a game pad's axes as compile-time constants. The texts are the host's own, so changing one
 * breaks the match with the host, while renaming a constant affects only this program's code.
 */
#pragma once

#include <string_view>

/// The host's names for the axes of a game pad.
namespace Kelvane::PadAxisNames {

constexpr std::string_view DPadHorizontal = "Axis DPad Horizontal";
constexpr std::string_view DPadVertical = "Axis DPad Vertical";
constexpr std::string_view LeftHorizontal = "Axis Stick Horizontal";
constexpr std::string_view LeftVertical = "Axis Stick Vertical";
constexpr std::string_view LeftTrigger = "Axis Trigger Left";
constexpr std::string_view RightHorizontal = "Axis Right Stick Horizontal";
constexpr std::string_view RightVertical = "Axis Right Stick Vertical";
constexpr std::string_view RightTrigger = "Axis Trigger Right";

}  // namespace Kelvane::PadAxisNames
