#pragma once

#include "engine/ui/layout/ListUIElement.h"

namespace Kelvane {

/// Fills rows of equal height from the left. It needs a fixed `Width` to report its height.
class HorizontalWrapPanel : public ListUIElement {
 public:
  void UpdateContentLayout() override;
  Vector2 GetContentSize() override;

  float RowSpacing = 0;

 private:
  float GetRowHeight() const;
  /// The corner of each child when rows are `width` long.
  std::vector<Vector2> PlaceChildren(float width, float rowHeight) const;
};

}  // namespace Kelvane
