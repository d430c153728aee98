#pragma once

#include "engine/draw/UIElement.h"

namespace Kelvane {

/// A line across the offered width.
class HorizontalRule : public UIElement {
 public:
  HorizontalRule() { HorizontalAlignment = EHorizontalAlignment::Stretch; }

  Vector2 GetContentSize() override { return {0, Thickness}; }
  void DrawContents() override;

  KelColor Color = KelColor::Transparent;
  float Thickness = 0;
};

}  // namespace Kelvane
