/*
 * Turns view directions into whole steps along the grid's axes.
 */
#include "editor/screen/CursorSteps.h"

#include <cmath>

#include "engine/input/KelInputManager.h"

namespace Carvex {
namespace {

int Sign(float value) { return (value > 0) - (value < 0); }

}  // namespace

Cell ReadCursorStep(KelInputManager& input, Vector3 forward, Vector3 right) {
  if (input.IsDown("CameraModifier")) return {};

  // If both actions are pressed in one frame, the first named wins.
  const auto read = [&](const char* action, Cell step, const char* opposite) {
    if (input.WasPressed(action)) return step;
    return input.WasPressed(opposite) ? Cell{} - step : Cell{};
  };
  // With forward (0.9, 0, 0.3) and right (-0.3, 0, 0.9), in is +X and left is -Z. Equal sizes
  // choose Z.
  const bool looksAlongX = std::abs(forward.X) > std::abs(forward.Z);
  const Cell in = looksAlongX ? Cell{Sign(forward.X), 0, 0} : Cell{0, 0, Sign(forward.Z)};
  const Cell left = looksAlongX ? Cell{0, 0, -Sign(right.Z)} : Cell{-Sign(right.X), 0, 0};
  return read("CursorLeft", left, "CursorRight") + read("CursorUp", {0, 1, 0}, "CursorDown") +
         read("CursorIn", in, "CursorOut");
}

void IntAlign(Vector3& vector) {
  // Ties go to the later axis: (0.5, -0.8, 0.8) becomes (0, 0, 1).
  float Vector3::*axis = std::abs(vector.X) > std::abs(vector.Y) ? &Vector3::X : &Vector3::Y;
  if (std::abs(vector.*axis) <= std::abs(vector.Z)) axis = &Vector3::Z;

  Vector3 aligned;
  aligned.*axis = static_cast<float>(Sign(vector.*axis));
  vector = aligned;
}

}  // namespace Carvex
