#include "engine/ui/layout/OverlayStack.h"

#include <stdexcept>

namespace Kelvane {

void OverlayStack::PushElement(UIElementPtr element) {
  elementStack.push_back(element);
  SetChild(std::move(element));
}

UIElementPtr OverlayStack::PopElement() {
  if (elementStack.empty()) throw std::logic_error("The overlay stack is empty");
  UIElementPtr top = std::move(elementStack.back());
  elementStack.pop_back();
  SetChild(elementStack.empty() ? nullptr : elementStack.back());
  return top;
}

void OverlayStack::Clear() {
  elementStack.clear();
  SetChild(nullptr);
}

}  // namespace Kelvane
