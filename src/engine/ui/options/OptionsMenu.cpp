/*
 * Keeps the highlight of the rows in step with the selection of the menu, whether that moves by
 * touch, by other input or because the rows were replaced.
 */
#include "engine/ui/options/OptionsMenu.h"

#include <algorithm>

#include "engine/core/KelGame.h"

namespace Kelvane {

OptionsMenu::OptionsMenu(const Items& menuItems) { SetMenuItems(menuItems); }

void OptionsMenu::SetMenuItems(const Items& menuItems) {
  children.clear();
  for (const auto& item : menuItems) {
    Add(item)->SetSelected(false);
  }
  SelectIndex(0, false);
}

void OptionsMenu::UpdateBindings() {
  for (int i = 0; i < GetChildCount(); ++i) {
    if (const auto row = FindRow(i)) row->UpdateBinding();
  }
}

bool OptionsMenu::HandleTouch(const KelTouch& touch) {
  if (touch.TouchState == EKelTouchState::Pressed) {
    const auto row = std::ranges::find(children, FindChildContainingPoint(touch.Position));
    // A touch that hits no row leaves the selection as it was.
    if (row != children.end()) SelectIndex(static_cast<int>(row - children.begin()), false);
  }
  return UIMenu::HandleTouch(touch);
}

void OptionsMenu::SelectionChanged(int oldIndex, int newIndex, bool userInitiated) {
  if (userInitiated && oldIndex != newIndex) KelGame::Instance->PlaySound("MenuMove");
  // The old row is cleared first, so that a row that is both old and new ends up highlighted.
  // Either index may have no row.
  if (const auto row = FindRow(oldIndex)) row->SetSelected(false);
  if (const auto row = FindRow(newIndex)) row->SetSelected(true);
}

std::shared_ptr<OptionsMenuItem> OptionsMenu::FindRow(int index) {
  return std::dynamic_pointer_cast<OptionsMenuItem>(FindChildAt(index));
}

}  // namespace Kelvane
