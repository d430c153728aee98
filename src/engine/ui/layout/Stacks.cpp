#include "engine/ui/layout/Stacks.h"

#include <algorithm>

namespace Kelvane {

bool StackBase::TakesShare(const UIElement& element) const {
  const bool stretches = vertical ? element.VerticalAlignment == EVerticalAlignment::Stretch
                                  : element.HorizontalAlignment == EHorizontalAlignment::Stretch;
  return element.GetVisible() && (ChildrenEqualSize || element.Greedy || stretches);
}

Vector2 StackBase::GetContentSize() { return Orient(MeasureChildren()); }

Vector2 StackBase::MeasureChildren() const {
  Vector2 total;
  for (const UIElementPtr& child : children) {
    if (!child->GetVisible()) continue;
    const Vector2 size = Orient(child->GetSize());
    total.X += size.X;
    if (&child != &children.back()) total.X += ChildSpacing;
    total.Y = std::max(total.Y, size.Y);
  }
  return total;
}

void StackBase::UpdateContentLayout() {
  const auto [length, breadth] = Orient({ContentLayout.Width, ContentLayout.Height});
  const auto shares = static_cast<float>(
      std::ranges::count_if(children, [this](const auto& child) { return TakesShare(*child); }));
  const float extra = shares > 0 ? (length - MeasureChildren().X) / shares : 0;
  const float gap = vertical && ChildrenEqualSize ? 0 : ChildSpacing;

  float position = 0;
  for (const UIElementPtr& child : children) {
    if (!child->GetVisible()) continue;
    const float childLength = ChildrenEqualSize
                                  ? length / shares
                                  : Orient(child->GetSize()).X + (TakesShare(*child) ? extra : 0);
    LayOutChild(*child, Orient({position, 0}), Orient({childLength, breadth}));
    position += childLength + gap;
  }
}

}  // namespace Kelvane
