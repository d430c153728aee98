#include "engine/ui/layout/HorizontalWrapPanel.h"

#include <algorithm>

namespace Kelvane {

void HorizontalWrapPanel::UpdateContentLayout() {
  const float rowHeight = GetRowHeight();
  const std::vector<Vector2> corners = PlaceChildren(ContentLayout.Width, rowHeight);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    LayOutChild(*children[i], corners[i], {children[i]->GetSize().X, rowHeight});
  }
}

Vector2 HorizontalWrapPanel::GetContentSize() {
  const float rowHeight = GetRowHeight();
  const float lastRow = children.empty() ? 0 : PlaceChildren(Width, rowHeight).back().Y;
  return {Width, lastRow + rowHeight + RowSpacing};
}

float HorizontalWrapPanel::GetRowHeight() const {
  float tallest = 0;
  for (const UIElementPtr& child : children) tallest = std::max(tallest, child->GetSize().Y);
  return tallest;
}

std::vector<Vector2> HorizontalWrapPanel::PlaceChildren(float width, float rowHeight) const {
  std::vector<Vector2> corners;
  Vector2 pen;
  for (const UIElementPtr& child : children) {
    const float childWidth = child->GetSize().X;
    if (pen.X > 0 && pen.X + childWidth > width) pen = {0, pen.Y + rowHeight + RowSpacing};
    corners.push_back(pen);
    pen.X += childWidth + ChildSpacing;
  }
  return corners;
}

}  // namespace Kelvane
