#pragma once

#include "engine/ui/layout/ListUIElement.h"

namespace Kelvane {

/// Offers every child its whole area. Hidden children count towards its size.
class Dock : public ListUIElement {
 public:
  Dock() { AlignStretch(); }

  void UpdateContentLayout() override;
  Vector2 GetContentSize() override;
};

}  // namespace Kelvane
