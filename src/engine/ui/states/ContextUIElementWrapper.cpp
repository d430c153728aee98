/*
 * Turns the anchor point into padding on each layout pass, before the base wrapper places the
 * child, and closes once a touch ends elsewhere.
 */
#include "engine/ui/states/ContextUIElementWrapper.h"

#include <algorithm>

namespace Kelvane {
namespace {

/// Along one axis: at the anchor if the content fits after it, and else before it.
float PlaceAtAnchor(float anchor, float length, float room) {
  // With room for 100, an anchor at 80 and a length of 30 give 50. An anchor at 20 and a length of
  // 90 would give -70, so the content starts at 0.
  return room < anchor + length ? std::max(anchor - length, 0.0f) : anchor;
}

}  // namespace

ContextUIElementWrapper::ContextUIElementWrapper(Vector2 anchorPoint, std::function<void()> close)
    : anchorPoint(anchorPoint), close(std::move(close)) {
  SetAlignment(EHorizontalAlignment::Absolute, EVerticalAlignment::Absolute);
}

void ContextUIElementWrapper::SetLayout(const UILayout& layout, const UIElement* parent) {
  const Vector2 anchor = anchorPoint - layout.Offset;
  const Vector2 size = GetContentSize();
  SetPadding(PlaceAtAnchor(anchor.X, size.X, layout.Width),
             PlaceAtAnchor(anchor.Y, size.Y, layout.Height));
  UIElementWrapper::SetLayout(layout, parent);
}

bool ContextUIElementWrapper::HandleTouch(const KelTouch& touch) {
  // Without a child, any touch that ends calls `close`.
  const bool liftedInside = touch.TouchState == EKelTouchState::Released && child &&
                            child->ContentLayout.ContainsPoint(touch.Position);
  if (!touch.HasEnded() || liftedInside) return UIElementWrapper::HandleTouch(touch);
  close();
  return true;
}

}  // namespace Kelvane
