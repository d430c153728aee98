#include "engine/ui/layout/ListUIElement.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace Kelvane {
namespace {

/// The children that take input at a point, topmost first. Being a copy, the result can be walked
/// whatever their handlers do to the list.
std::vector<UIElementPtr> HitTest(const std::vector<UIElementPtr>& children, Vector2 point) {
  std::vector<UIElementPtr> hit;
  std::copy_if(children.rbegin(), children.rend(), std::back_inserter(hit),
               [point](const UIElementPtr& child) {
                 return child->GetVisible() && child->GetInputLayout().ContainsPoint(point);
               });
  return hit;
}

}  // namespace

UIElementPtr ListUIElement::AddGap(float width, float height) {
  auto gap = Add<UIElement>();
  gap->Width = width;
  gap->Height = height;
  return gap;
}

void ListUIElement::Insert(int index, UIElementPtr element) {
  if (!element) throw std::invalid_argument("The element to add is null");
  if (index < 0 || index > GetChildCount()) {
    throw std::out_of_range("There is no place " + std::to_string(index) + " in the list");
  }
  std::vector<UIElementPtr>& list = GetChildren();
  list.insert(list.begin() + index, std::move(element));
}

void ListUIElement::Remove(const UIElementPtr& element) {
  std::vector<UIElementPtr>& list = GetChildren();
  if (const auto found = std::ranges::find(list, element); found != list.end()) list.erase(found);
}

UIElementPtr ListUIElement::FindChildContainingPoint(Vector2 point) const {
  const auto found =
      std::find_if(children.rbegin(), children.rend(), [point](const UIElementPtr& child) {
        return child->GetVisible() && child->ContentLayout.ContainsPoint(point);
      });
  return found != children.rend() ? *found : nullptr;
}

UIElementPtr ListUIElement::FindClosestChild(Vector2 point) const {
  UIElementPtr closest;
  float least = std::numeric_limits<float>::infinity();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const UIElementPtr& child = *it;
    const float distance = Vector2::Distance(child->ContentLayout.Center(), point);
    if (child->GetVisible() && distance < least) {
      closest = child;
      least = distance;
    }
  }
  return closest;
}

void ListUIElement::LayOutChild(UIElement& element, Vector2 offset, Vector2 size) {
  element.SetLayout({ContentLayout.Offset + offset, size.X, size.Y, GetContentAlpha()}, this);
}

void ListUIElement::Update(float secondsElapsed) {
  for (const UIElementPtr& child : std::vector(children)) child->Update(secondsElapsed);
}

void ListUIElement::DrawContents() {
  if (!GetVisible()) return;
  std::vector<UIElementPtr> order = children;
  if (DrawInReverse) std::ranges::reverse(order);
  for (const UIElementPtr& child : order) child->Draw();
}

void ListUIElement::HandleInput(KelInputManager& inputManager) {
  const std::vector<UIElementPtr> snapshot = children;
  for (auto child = snapshot.rbegin(); child != snapshot.rend(); ++child) {
    if ((*child)->GetVisible()) (*child)->HandleInput(inputManager);
    // The input that rebuilt the list has been dealt with.
    if (children != snapshot) return;
  }
}

bool ListUIElement::HandleGesture(const KelGesture& gesture) {
  for (const UIElementPtr& child : HitTest(children, gesture.Position)) {
    if (child->HandleGesture(gesture)) return true;
  }
  return UIElement::HandleGesture(gesture);
}

bool ListUIElement::HandleTouch(const KelTouch& touch) {
  for (const UIElementPtr& child : HitTest(children, touch.Position)) {
    if (child->HandleTouch(touch)) return true;
  }
  return UIElement::HandleTouch(touch);
}

void ListUIElement::DragHover(UIElement& dragElement, const std::any& dropObject,
                              const KelTouch& touch) {
  for (const UIElementPtr& child : HitTest(children, touch.Position)) {
    child->DragHover(dragElement, dropObject, touch);
  }
}

UIElementPtr ListUIElement::AcceptsDrop(UIElement& dragElement, const std::any& dropObject,
                                        const KelTouch& touch) {
  for (const UIElementPtr& child : HitTest(children, touch.Position)) {
    if (UIElementPtr target = child->AcceptsDrop(dragElement, dropObject, touch)) return target;
  }
  return nullptr;
}

}  // namespace Kelvane
