#pragma once

#include <vector>

#include "engine/ui/layout/UIElementWrapper.h"

namespace Kelvane {

/// Shows only the newest of the elements pushed on it.
class OverlayStack : public UIElementWrapper {
 public:
  void PushElement(UIElementPtr element);
  /// Throws `std::logic_error` when the stack is empty.
  UIElementPtr PopElement();
  void Clear();
  int GetCount() const { return static_cast<int>(elementStack.size()); }

 private:
  std::vector<UIElementPtr> elementStack;
};

}  // namespace Kelvane
