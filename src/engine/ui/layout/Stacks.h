#pragma once

#include "engine/ui/layout/ListUIElement.h"

namespace Kelvane {

/// Lines its visible children up along one axis and offers each the full breadth. The length left
/// over is shared among those that are greedy or stretch along that axis.
class StackBase : public ListUIElement {
 public:
  void UpdateContentLayout() override;
  Vector2 GetContentSize() override;

 protected:
  explicit StackBase(bool vertical) : vertical(vertical) {}

 private:
  /// Converts between (X, Y) and (along, across), either way.
  Vector2 Orient(Vector2 value) const { return vertical ? Vector2(value.Y, value.X) : value; }
  /// The length of the line and its breadth.
  Vector2 MeasureChildren() const;
  bool TakesShare(const UIElement& element) const;

  bool vertical;
};

/// With `ChildrenEqualSize` there are no gaps.
class VerticalStack : public StackBase {
 public:
  VerticalStack() : StackBase(true) {}
};

/// With `ChildrenEqualSize` the gaps come on top of the width.
class HorizontalStack : public StackBase {
 public:
  HorizontalStack() : StackBase(false) {}
};

}  // namespace Kelvane
