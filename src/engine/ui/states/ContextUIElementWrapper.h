#pragma once

#include <functional>

#include "engine/ui/layout/UIElementWrapper.h"

namespace Kelvane {

/// Shows its child with a corner at a point: the top left one, where there is room. A touch that
/// is cancelled, or lifted outside the child, calls `close`.
class ContextUIElementWrapper : public UIElementWrapper {
 public:
  ContextUIElementWrapper(Vector2 anchorPoint, std::function<void()> close);

  void SetLayout(const UILayout& layout, const UIElement* parent) override;
  bool HandleTouch(const KelTouch& touch) override;

 private:
  Vector2 anchorPoint;
  std::function<void()> close;
};

}  // namespace Kelvane
