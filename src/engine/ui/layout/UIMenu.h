#pragma once

#include "engine/ui/layout/Stacks.h"

namespace Kelvane {

/// A column with one selected child, which alone polls input. "MenuNext" and "MenuPrevious" move
/// the selection round the visible children.
class UIMenu : public VerticalStack {
 public:
  /// One past the last index goes to the first, and a negative one to the last.
  void SelectIndex(int index, bool userInitiated = true);
  /// Called before `SelectedIndex` changes. Either index may be out of range.
  virtual void SelectionChanged(int /*oldIndex*/, int /*newIndex*/, bool /*userInitiated*/) {}

  void HandleInput(KelInputManager& inputManager) override;

  /// Setting it tells nobody.
  int SelectedIndex = 0;

 protected:
  /// Null when the index is out of range.
  UIElementPtr FindChildAt(int index) const;

 private:
  void MoveSelection(int step);
};

}  // namespace Kelvane
