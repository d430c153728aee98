#pragma once

#include <memory>

#include "engine/ui/layout/Stacks.h"

namespace Kelvane {

/// Implemented by the elements in a `MultiRowMenu`.
class IUISelectable {
 public:
  virtual ~IUISelectable() = default;

  virtual void SetIsHighLighted(bool highlighted) = 0;
  virtual void Select() = 0;
};

/// Rows of items, with a highlight that moves in all four directions. Hidden items are skipped, and
/// so are rows that show none.
class MultiRowMenu : public VerticalStack {
 public:
  /// Appends the row that `AddMenuItem` fills from now on.
  void StartRow();
  /// Throws `std::logic_error` before `StartRow`, or when the item is no `UIElement`.
  void AddMenuItem(const std::shared_ptr<IUISelectable>& item);

  /// Both are null when there is none.
  std::shared_ptr<IUISelectable> GetSelectedItem() const;
  std::shared_ptr<HorizontalStack> GetSelectedRow() const { return FindRow(selectedRow); }

  void VisibilityChanged() override;
  void HandleInput(KelInputManager& inputManager) override;
  bool HandleGesture(const KelGesture& gesture) override;

 private:
  std::shared_ptr<HorizontalStack> FindRow(int index) const;
  UIElementPtr GetSelectedElement() const;
  /// `direction` is 1 or -1.
  void MoveAlongRows(int direction);
  void MoveAcrossRows(int direction);
  void MoveHighlight(int row, int index);

  std::shared_ptr<HorizontalStack> currentRow;
  int selectedRow = 0;
  int selectedRowIndex = 0;
};

}  // namespace Kelvane
