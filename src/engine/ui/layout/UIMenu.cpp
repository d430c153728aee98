/*
 * Keeps one selected index over a column of children, sends polled input to that child first and
 * then moves the selection on key clicks.
 */
#include "engine/ui/layout/UIMenu.h"

#include <algorithm>

#include "engine/input/KelInputManager.h"

namespace Kelvane {

void UIMenu::SelectIndex(int index, bool userInitiated) {
  const int count = static_cast<int>(children.size());
  if (index == count) {
    index = 0;
  } else if (index < 0) {
    index = count - 1;
  }
  SelectionChanged(SelectedIndex, index, userInitiated);
  SelectedIndex = index;
}

void UIMenu::HandleInput(KelInputManager& inputManager) {
  if (children.empty()) return;
  if (const UIElementPtr selected = FindChildAt(SelectedIndex)) selected->HandleInput(inputManager);
  if (inputManager.WasClicked("MenuNext")) MoveSelection(1);
  if (inputManager.WasClicked("MenuPrevious")) MoveSelection(-1);
}

UIElementPtr UIMenu::FindChildAt(int index) const {
  return index >= 0 && index < std::ssize(children) ? children[index] : nullptr;
}

void UIMenu::MoveSelection(int step) {
  // Once round at most, since every child may be hidden.
  const int count = static_cast<int>(children.size());
  // SelectIndex runs for hidden children on the way too, so SelectionChanged is called for each
  // one passed.
  for (int steps = 0; steps < count; ++steps) {
    // Clamping first brings a stale index back into reach of the wrapping. With 3 children, index
    // 7 becomes 2, and a step of 1 gives 3, which wraps to 0.
    SelectIndex(std::clamp(SelectedIndex, -1, count - 1) + step);
    const UIElementPtr selected = FindChildAt(SelectedIndex);
    if (selected && selected->GetVisible()) return;
  }
}

}  // namespace Kelvane
