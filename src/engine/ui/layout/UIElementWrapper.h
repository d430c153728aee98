#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/draw/UIElement.h"

namespace Kelvane {

/// An element with at most one child, to which it hands all input without testing its position.
/// As with every container, whoever changes it asks the UI for a new layout.
class UIElementWrapper : public UIElement {
 public:
  UIElementWrapper() = default;
  explicit UIElementWrapper(UIElementPtr child) : child(std::move(child)) {}

  virtual UIElementPtr GetChild() const { return child; }
  virtual void SetChild(UIElementPtr value) { child = std::move(value); }

  /// Makes an element, sets it as the child and returns it.
  template <typename T, typename... Arguments>
  std::shared_ptr<T> MakeChild(Arguments&&... arguments) {
    auto made = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    SetChild(made);
    return made;
  }

  std::vector<UIElementPtr> GetChildElements() const override;
  void SetLayout(const UILayout& layout, const UIElement* parent) override;
  void UpdateContentLayout() override;
  Vector2 GetContentSize() override;
  void Update(float secondsElapsed) override;
  void DrawContents() override;
  void HandleInput(KelInputManager& inputManager) override;
  bool HandleGesture(const KelGesture& gesture) override;
  bool HandleTouch(const KelTouch& touch) override;
  void DragHover(UIElement& dragElement, const std::any& dropObject,
                 const KelTouch& touch) override;
  UIElementPtr AcceptsDrop(UIElement& dragElement, const std::any& dropObject,
                           const KelTouch& touch) override;

  /// Takes only as much of the offered rectangle as the child needs.
  bool SizeToContent = false;

 protected:
  /// Null when there is no child or it is hidden.
  UIElementPtr GetVisibleChild() const;

  UIElementPtr child;
  /// The margins between the content rectangle and the child.
  float leftWrapWdith = 0;
  float rightWrapWidth = 0;
  float topWrapHeight = 0;
  float bottomWrapHeight = 0;
};

}  // namespace Kelvane
