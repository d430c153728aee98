/*
 * Passes layout, updates, drawing and input on to a single optional child, which is laid out
 * inside the content rectangle less four margins. Layout and input skip a hidden child, whereas
 * updating and measuring do not look at its visibility.
 */
#include "engine/ui/layout/UIElementWrapper.h"

namespace Kelvane {

std::vector<UIElementPtr> UIElementWrapper::GetChildElements() const {
  if (!child) return {};
  return {child};
}

UIElementPtr UIElementWrapper::GetVisibleChild() const {
  return child && child->GetVisible() ? child : nullptr;
}

// With SizeToContent the layout is set twice: first the whole offered rectangle, then the one
// fitted to GetContentSize. An axis whose content size is zero keeps the offered length. For
// example, 50 wide content aligned right in a width of 200 at X 10 ends up at X 160.
void UIElementWrapper::SetLayout(const UILayout& layout, const UIElement* parent) {
  UILayout fitted = layout;
  UIElement::SetLayout(layout, parent);
  if (!SizeToContent) return;

  const Vector2 size = GetContentSize();
  if (size.X > 0) {
    // The offset has to move before Width is overwritten, because it needs the offered width.
    if (HorizontalAlignment == EHorizontalAlignment::Right)
      fitted.Offset.X += fitted.Width - size.X;
    fitted.Width = size.X;
  }
  if (size.Y > 0) {
    if (VerticalAlignment == EVerticalAlignment::Bottom) fitted.Offset.Y += fitted.Height - size.Y;
    fitted.Height = size.Y;
  }
  UIElement::SetLayout(fitted, parent);
}

void UIElementWrapper::UpdateContentLayout() {
  const UIElementPtr element = GetVisibleChild();
  if (!element) return;
  element->SetLayout({ContentLayout.Offset + Vector2(leftWrapWdith, topWrapHeight),
                      ContentLayout.Width - (leftWrapWdith + rightWrapWidth),
                      ContentLayout.Height - (topWrapHeight + bottomWrapHeight), GetContentAlpha()},
                     this);
}

// The child counts even while hidden, so hiding it does not shrink the wrapper. Without a child
// the margins alone remain.
Vector2 UIElementWrapper::GetContentSize() {
  const Vector2 margins(leftWrapWdith + rightWrapWidth, topWrapHeight + bottomWrapHeight);
  return child ? child->GetSize() + margins : margins;
}

void UIElementWrapper::Update(float secondsElapsed) {
  // The local pointer keeps the child alive if its own update replaces it through SetChild.
  if (const UIElementPtr element = child) element->Update(secondsElapsed);
}

void UIElementWrapper::DrawContents() {
  if (const UIElementPtr element = child; element && GetVisible()) element->Draw();
}

void UIElementWrapper::HandleInput(KelInputManager& inputManager) {
  if (const UIElementPtr element = GetVisibleChild()) element->HandleInput(inputManager);
}

// The base class gets the gesture only when the child is missing, hidden or returns false.
bool UIElementWrapper::HandleGesture(const KelGesture& gesture) {
  const UIElementPtr element = GetVisibleChild();
  return (element && element->HandleGesture(gesture)) || UIElement::HandleGesture(gesture);
}

bool UIElementWrapper::HandleTouch(const KelTouch& touch) {
  const UIElementPtr element = GetVisibleChild();
  return (element && element->HandleTouch(touch)) || UIElement::HandleTouch(touch);
}

void UIElementWrapper::DragHover(UIElement& dragElement, const std::any& dropObject,
                                 const KelTouch& touch) {
  if (const UIElementPtr element = GetVisibleChild()) {
    element->DragHover(dragElement, dropObject, touch);
  }
}

UIElementPtr UIElementWrapper::AcceptsDrop(UIElement& dragElement, const std::any& dropObject,
                                           const KelTouch& touch) {
  const UIElementPtr element = GetVisibleChild();
  return element ? element->AcceptsDrop(dragElement, dropObject, touch) : nullptr;
}

}  // namespace Kelvane
