/*
 * Ties the sun panel's editors to the sun in the document, in both directions. UpdateValues copies
 * the sun into the editors; HandleInput copies the editors back every time it runs and requests a
 * new render when something differed. The colour takes its own path, from the swatch through the
 * picker to SetSunColor. Since HandleInput trusts the editors, UpdateValues has to run after the
 * sun changes elsewhere, or the old values would be written over it.
 */
#include "editor/render/LightingDisplay.h"

#include <cmath>

#include "editor/context/Prompts.h"
#include "editor/render/BlockRendererInterface.h"
#include "editor/render/RenderValueEditors.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/buttons/ImageTouchButton.h"
#include "engine/util/KelUtil.h"

namespace Carvex {
namespace {

const char* const kHelpText =
    "The first two options control the rotational\nand vertical angles of the sun.\n\nDirect:\n  "
    "The amount of light coming directionally\n  from the sun.\n\nAmbient:\n  The amount of light "
    "coming indirectly when\n  surfaces are not occluded.\n\nBase:\n  The base amount of light "
    "received by all surfaces.\n\nSun Color:\n  The color of the direct and indirect light.";

std::shared_ptr<LeftRightValueEditor> MakeStrengthEditor(const std::string& label) {
  auto editor = std::make_shared<LeftRightValueEditor>(label);
  editor->HorizontalAlignment = EHorizontalAlignment::Stretch;
  return editor;
}

/// Within half of the editors' step of a thousandth of a degree.
bool IsSameAngle(float a, float b) {
  // A sun at 12.3456 degrees shown as 12.346 differs by 0.0004 and counts as unchanged.
  return std::abs(KelUtil::ToDegrees(a) - KelUtil::ToDegrees(b)) < 0.0005f;
}

// Brings negative angles into the positive range the editors show, so -90 degrees becomes 270.
float ToAngleDegrees(float radians) {
  return KelUtil::ToDegrees(KelUtil::ToPositiveAngle(radians));
}

}  // namespace

LightingDisplay::LightingDisplay(BlockRendererInterface& screen)
    : screen(screen), sunColorDisplay("Sun Color", [this] { SunColorClicked(*this); }) {
  StylePanel(*this);
  sunRotation = Add<LeftRightAngleEditor>("SunRotation");
  // A full turn ends where it began, so the rotation may run past its end; the inclination below
  // stops at 90 instead.
  sunRotation->WrapAround = true;
  sunRotation->HorizontalAlignment = EHorizontalAlignment::Stretch;
  sunInclination = Add<LeftRightAngleEditor>("SunInclination");
  sunInclination->HorizontalAlignment = EHorizontalAlignment::Stretch;
  sunInclination->MaxValue = 90;
  directStrength = Add(MakeStrengthEditor("Direct"));
  ambientStrength = Add(MakeStrengthEditor("Ambient"));
  ambientBase = Add(MakeStrengthEditor("Base"));
  Add(sunColorDisplay.Row);
  Add<ImageTouchButton>("Help", "Help")->MatchParentHorizontalAlignment = true;
}

void LightingDisplay::UpdateValues() {
  const Sun& sun = screen.GetDocument().Sun;
  // The editor turns the opposite way to the sun's own angle, so the sign is flipped here and
  // flipped back in HandleInput. A sun at 90 degrees shows as 270.
  sunRotation->SetValue(ToAngleDegrees(-sun.GetLeftRightAngle()));
  sunInclination->SetValue(ToAngleDegrees(sun.GetUpDownAngle()));
  directStrength->SetValue(sun.DirectStrength);
  ambientStrength->SetValue(sun.AmbientStrength);
  ambientBase->SetValue(sun.AmbientBase);
  sunColorDisplay.Show(sun.Color);
}

void LightingDisplay::HandleInput(KelInputManager& inputManager) {
  // The editors must handle their input first, so that the values read below are this frame's.
  VerticalStack::HandleInput(inputManager);

  Sun& sun = screen.GetDocument().Sun;
  bool changed = false;
  const float leftRight = -KelUtil::ToRadians(sunRotation->GetValue());
  const float upDown = KelUtil::ToRadians(sunInclination->GetValue());
  // The sun keeps its pitch short of straight down, and the editors keep thousandths of a degree:
  // compare what the sun would keep, at the editors' precision.
  Sun wanted = sun;
  // Applied to a copy to learn what the sun would keep. With 90 entered, the sun keeps slightly
  // less; comparing it with the raw 90 could find a change every frame and restart the render
  // without end.
  wanted.SetRotation(leftRight, upDown);
  if (!IsSameAngle(sun.GetLeftRightAngle(), wanted.GetLeftRightAngle()) ||
      !IsSameAngle(sun.GetUpDownAngle(), wanted.GetUpDownAngle())) {
    sun.SetRotation(leftRight, upDown);
    changed = true;
  }
  const auto take = [&changed](float& field, float value) {
    if (field == value) return;
    field = value;
    changed = true;
  };
  take(sun.DirectStrength, directStrength->GetValue());
  take(sun.AmbientStrength, ambientStrength->GetValue());
  take(sun.AmbientBase, ambientBase->GetValue());
  // One request covers however many values changed in this frame.
  if (changed) screen.RestartRender();

  if (inputManager.WasClicked("Help")) {
    PlaySelectSound();
    screen.ShowContinuePopup(kHelpText);
  }
}

void LightingDisplay::SunColorClicked(UIElement&) {
  // The callback holds this panel but not the document, which SetSunColor looks up again when the
  // colour is picked.
  PickColor(screen, screen.GetDocument().Sun.Color, [this](KelColor color) { SetSunColor(color); });
}

// HandleInput does not watch the colour, so this updates the swatch and requests the render
// itself.
void LightingDisplay::SetSunColor(KelColor color) {
  screen.GetDocument().Sun.Color = color;
  sunColorDisplay.Show(color);
  screen.RestartRender();
}

}  // namespace Carvex
