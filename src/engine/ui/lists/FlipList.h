#pragma once

#include <string>

#include "engine/ui/layout/ListUIElement.h"

namespace Kelvane {

/// Implemented by the children of a `FlipList`.
class IFlipListItem {
 public:
  virtual ~IFlipListItem() = default;

  virtual bool IsSelected() const = 0;
  virtual void SetIsSelected(bool selected) = 0;
};

/// A carousel: the children stand in equal slots on an endless strip, which glides to whole slots.
class FlipList : public ListUIElement {
 public:
  /// Throws `std::invalid_argument` unless the width is positive.
  explicit FlipList(float childWidth);

  /// Moves the strip at once, wrapping at either end.
  void SetOffset(float newOffset);
  /// Sets where the strip glides to.
  void SetDesiredOffset(float newOffset) { desiredOffset = newOffset; }
  /// Whether the strip is wider than the list.
  bool CanMove() const { return GetStripWidth() > ContentLayout.Width; }
  /// The slot at the left edge.
  int GetLeftmostElement() const;

  /// Selects a child, wrapping at either end. Unless it is wholly in view, the strip moves one slot
  /// toward it.
  void SetSelectedIndex(int index);
  /// Throws `std::invalid_argument` for an element that is no child.
  void SelectChild(const UIElement& child);
  /// These glide to the previous and the next slot boundary.
  void SwipeLeft();
  void SwipeRight();

  void UpdateContentLayout() override;
  void DrawContents() override;
  void HandleInput(KelInputManager& inputManager) override;
  bool HandleGesture(const KelGesture& gesture) override;
  bool HandleTouch(const KelTouch& touch) override;

  /// Played when a flick or a key moves the strip; empty for none.
  std::string SwipeSound;
  /// Assigning to it leaves the strip where it is.
  int SelectedIndex = 0;

 private:
  int GetCount() const;
  float GetStripWidth() const { return childWidth * static_cast<float>(GetCount()); }
  void Glide();
  void PlaySwipeSound() const;

  const float childWidth;
  float offset = 0;
  float desiredOffset = 0;
};

}  // namespace Kelvane
