#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/draw/UIElement.h"

namespace Kelvane {

/// An element with a list of children. They are drawn in order, and get input from the last to the
/// first. A handler may change the list while it is being walked.
class ListUIElement : public UIElement {
 public:
  /// The list itself, free to edit. It holds no nulls.
  virtual std::vector<UIElementPtr>& GetChildren() { return children; }
  virtual void SetChildren(std::vector<UIElementPtr> value) { children = std::move(value); }

  /// Appends an element and returns it.
  template <typename T>
  std::shared_ptr<T> Add(std::shared_ptr<T> element) {
    Insert(GetChildCount(), element);
    return element;
  }
  /// Makes an element, appends it and returns it: `auto row = stack->Add<HorizontalStack>();`
  template <typename T, typename... Arguments>
  std::shared_ptr<T> Add(Arguments&&... arguments) {
    return Add(std::make_shared<T>(std::forward<Arguments>(arguments)...));
  }
  /// Appends an empty element of a fixed size.
  UIElementPtr AddGap(float width, float height);
  /// Throws for a null element or an index outside 0..count.
  void Insert(int index, UIElementPtr element);
  void Remove(const UIElementPtr& element);
  int GetChildCount() { return static_cast<int>(GetChildren().size()); }

  /// The topmost visible child whose content holds the point, or null.
  UIElementPtr FindChildContainingPoint(Vector2 point) const;
  /// The visible child whose centre is nearest, the later one in a tie; null when there is none.
  UIElementPtr FindClosestChild(Vector2 point) const;

  std::vector<UIElementPtr> GetChildElements() const override { return children; }
  void Update(float secondsElapsed) override;
  void DrawContents() override;
  void HandleInput(KelInputManager& inputManager) override;
  bool HandleGesture(const KelGesture& gesture) override;
  bool HandleTouch(const KelTouch& touch) override;
  void DragHover(UIElement& dragElement, const std::any& dropObject,
                 const KelTouch& touch) override;
  UIElementPtr AcceptsDrop(UIElement& dragElement, const std::any& dropObject,
                           const KelTouch& touch) override;

  bool DrawInReverse = false;
  /// The gap between neighbours in a stack or a wrap panel.
  float ChildSpacing = 0;
  /// Whether a stack divides its length evenly.
  bool ChildrenEqualSize = false;

 protected:
  /// Offers a child a rectangle, placed from the corner of the content.
  void LayOutChild(UIElement& element, Vector2 offset, Vector2 size);

  std::vector<UIElementPtr> children;
};

}  // namespace Kelvane
