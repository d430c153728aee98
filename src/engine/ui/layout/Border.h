#pragma once

#include "engine/ui/layout/UIElementWrapper.h"

namespace Kelvane {

/// Draws a solid line around its child.
class Border : public UIElementWrapper {
 public:
  /// Stretched both ways, which the other form is not.
  Border() { AlignStretch(); }
  Border(KelColor borderColor, float borderThickness);

  float GetBorderThickness() const { return borderThickness; }
  void SetBorderThickness(float value);

  void DrawContents() override;

  KelColor BorderColor = KelColor::Transparent;

 private:
  float borderThickness = 0;
};

}  // namespace Kelvane
