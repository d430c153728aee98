#pragma once

#include "engine/ui/layout/UIElementWrapper.h"

namespace Kelvane {

/// Shifts its child by an offset, and asks for no room itself.
class AbsoluteElementWrapper : public UIElementWrapper {
 public:
  Vector2 GetContentSize() override { return {}; }

  void UpdateContentLayout() override {
    if (const UIElementPtr element = GetVisibleChild()) {
      element->SetLayout({ContentLayout.Offset + Vector2(XOffset, YOffset), ContentLayout.Width,
                          ContentLayout.Height, GetContentAlpha()},
                         this);
    }
  }

  float XOffset = 0;
  float YOffset = 0;
};

}  // namespace Kelvane
