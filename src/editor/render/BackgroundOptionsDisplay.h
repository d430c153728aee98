#pragma once

#include <functional>
#include <memory>

#include "editor/edit/Carvex.h"
#include "editor/render/PanelParts.h"
#include "engine/ui/layout/Stacks.h"

namespace Kelvane {
class EnumerationOptionsMenuItem;
class PopupGameState;
}  // namespace Kelvane

namespace Carvex {

class BlockRendererInterface;

/// The panel of the sky and the ground: their colours and the kind of ground.
class BackgroundOptionsDisplay : public VerticalStack {
 public:
  explicit BackgroundOptionsDisplay(BlockRendererInterface& screen);

  void UpdateValues();
  void HandleInput(KelInputManager& inputManager) override;

  void BackgroundColorClicked(UIElement& sender);
  /// Also the colour that the game clears the screen with.
  void SetBackgroundColor(KelColor color);
  void GroundColorClicked(UIElement& sender);
  void SetGroundColor(KelColor color);

 private:
  BlockRendererInterface& screen;
  ColorSwatch backgroundColorDisplay;
  std::shared_ptr<EnumerationOptionsMenuItem> groundType;
  ColorSwatch groundColorDisplay;
};

/// The background and ground colours where there is no render mode, shown by the editor itself.
class N3DSBackgroundOptionsDisplay : public VerticalStack {
 public:
  N3DSBackgroundOptionsDisplay();

  void UpdateValues();

  /// Whether the ground is the full plane; false is no ground.
  bool GetDrawGround() const;
  void SetDrawGround(bool value);

  void BackgroundColorClicked(UIElement& sender);
  void SetBackgroundColor(KelColor color);
  void GroundColorClicked(UIElement& sender);
  void SetGroundColor(KelColor color);

 private:
  ColorSwatch backgroundColorDisplay;
  ColorSwatch groundColorDisplay;
};

}  // namespace Carvex
