#pragma once

#include <functional>
#include <memory>
#include <string>

#include "editor/edit/Carvex.h"
#include "engine/draw/KelUI.h"
#include "engine/util/KelColor.h"

namespace Kelvane {
class HorizontalStack;
class PopupGameState;
class StackBase;
class UIElement;
}  // namespace Kelvane

namespace Carvex {

/// A caption and a framed patch of colour that, tapped, runs `clicked`.
struct ColorSwatch {
  ColorSwatch(const std::string& caption, std::function<void()> clicked);

  void Show(KelColor color);

  std::shared_ptr<HorizontalStack> Row;
  /// The patch itself.
  std::shared_ptr<UIElement> Display;
};

/// The frame that the render-mode panels share.
void StylePanel(StackBase& panel);

/// Opens the editor's colour picker on `color` as a popup of `screen`; `finish` takes the choice.
void PickColor(PopupGameState& screen, KelColor color, std::function<void(KelColor)> finish);

}  // namespace Carvex
