/*
 * Declares a panel that edits the sun of the screen's document in place and keeps no sun of its
 * own. Its editors hold the values between frames, and the screen is told to render again when
 * they change.
 */
#pragma once

#include <memory>

#include "editor/edit/Carvex.h"
#include "editor/render/PanelParts.h"
#include "engine/ui/layout/Stacks.h"

namespace Kelvane {
class LeftRightValueEditor;
}

namespace Carvex {

class BlockRendererInterface;
class LeftRightAngleEditor;

/// The panel of the sun: its direction in degrees, its three strengths and its colour.
class LightingDisplay : public VerticalStack {
 public:
  // The screen is kept by reference and must outlive the panel.
  explicit LightingDisplay(BlockRendererInterface& screen);

  // Loads the editors from the document; call it before input is handled whenever the sun may have
  // changed elsewhere.
  void UpdateValues();
  void HandleInput(KelInputManager& inputManager) override;

  void SunColorClicked(UIElement& sender);
  void SetSunColor(KelColor color);

  LeftRightAngleEditor& GetSunRotation() const { return *sunRotation; }
  LeftRightAngleEditor& GetSunInclination() const { return *sunInclination; }

 private:
  BlockRendererInterface& screen;
  std::shared_ptr<LeftRightAngleEditor> sunRotation;
  std::shared_ptr<LeftRightAngleEditor> sunInclination;
  std::shared_ptr<LeftRightValueEditor> directStrength;
  std::shared_ptr<LeftRightValueEditor> ambientStrength;
  std::shared_ptr<LeftRightValueEditor> ambientBase;
  ColorSwatch sunColorDisplay;
};

}  // namespace Carvex
