#include "engine/ui/layout/Dock.h"

#include <algorithm>

namespace Kelvane {

void Dock::UpdateContentLayout() {
  for (const UIElementPtr& child : children) {
    if (child->GetVisible()) LayOutChild(*child, {}, {ContentLayout.Width, ContentLayout.Height});
  }
}

Vector2 Dock::GetContentSize() {
  Vector2 largest;
  for (const UIElementPtr& child : children) {
    const Vector2 size = child->GetSize();
    largest = {std::max(largest.X, size.X), std::max(largest.Y, size.Y)};
  }
  return largest;
}

}  // namespace Kelvane
