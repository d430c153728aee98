/*
 * Keeps a highlight, stored as a row index and an index within that row, over rows that are
 * themselves children of the column. Keys move it in reading order or between rows, and a tap puts
 * it straight on the touched item. Both ways end in MoveHighlight, which keeps the old and the new
 * item's state in step with the indices.
 */
#include "engine/ui/lists/MultiRowMenu.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/KelGame.h"
#include "engine/input/KelInputManager.h"
#include "engine/util/KelUtil.h"

namespace Kelvane {
namespace {

// Gives the number of children, one past the last index, when the element is not in the list.
int IndexOf(ListUIElement& list, const UIElementPtr& element) {
  const auto& children = list.GetChildren();
  return static_cast<int>(std::ranges::find(children, element) - children.begin());
}

}  // namespace

void MultiRowMenu::StartRow() {
  currentRow = Add<HorizontalStack>();
  currentRow->HorizontalAlignment = EHorizontalAlignment::Stretch;
}

void MultiRowMenu::AddMenuItem(const std::shared_ptr<IUISelectable>& item) {
  if (!currentRow) throw std::logic_error("Start a row before adding an item to the menu");
  // IUISelectable is not derived from UIElement, so the cast goes across the object at run time
  // and is null when the item is no element.
  auto element = std::dynamic_pointer_cast<UIElement>(item);
  if (!element) throw std::logic_error("An item of the menu must be a UI element");
  currentRow->Add(std::move(element));
}

// The index must not be negative. The result is also null for a child that is not a
// HorizontalStack, which is why callers test it.
std::shared_ptr<HorizontalStack> MultiRowMenu::FindRow(int index) const {
  if (index >= std::ssize(children)) return nullptr;
  return std::dynamic_pointer_cast<HorizontalStack>(children[index]);
}

UIElementPtr MultiRowMenu::GetSelectedElement() const {
  const auto row = GetSelectedRow();
  if (!row || selectedRowIndex >= row->GetChildCount()) return nullptr;
  return row->GetChildren()[selectedRowIndex];
}

std::shared_ptr<IUISelectable> MultiRowMenu::GetSelectedItem() const {
  return std::dynamic_pointer_cast<IUISelectable>(GetSelectedElement());
}

void MultiRowMenu::VisibilityChanged() {
  VerticalStack::VisibilityChanged();
  // Adding items highlights none of them, so the one at the starting position can get its
  // highlight here before any key is pressed.
  if (const auto item = GetSelectedItem()) item->SetIsHighLighted(true);
}

void MultiRowMenu::HandleInput(KelInputManager& inputManager) {
  if (const auto item = GetSelectedItem(); item && inputManager.WasClicked("MenuSelect")) {
    item->Select();
    inputManager.ClearPressed();
  }

  // One direction at most acts per call, and right wins over left, down and up.
  if (inputManager.WasPressed("MenuRight")) {
    MoveAlongRows(1);
  } else if (inputManager.WasPressed("MenuLeft")) {
    MoveAlongRows(-1);
  } else if (inputManager.WasPressed("MenuDown")) {
    MoveAcrossRows(1);
  } else if (inputManager.WasPressed("MenuUp")) {
    MoveAcrossRows(-1);
  }
  VerticalStack::HandleInput(inputManager);
}

void MultiRowMenu::MoveAlongRows(int direction) {
  using Place = std::pair<int, int>;
  // The loops add the visible items in ascending order of row and index, so the list is sorted as
  // the binary searches below require.
  std::vector<Place> places;
  for (int r = 0; r < GetChildCount(); ++r) {
    const auto row = FindRow(r);
    if (!row || !row->GetVisible()) continue;
    for (int i = 0; i < row->GetChildCount(); ++i) {
      if (row->GetChildren()[i]->GetVisible()) places.emplace_back(r, i);
    }
  }
  if (places.empty()) return;

  const Place current(selectedRow, selectedRowIndex);
  // The searches find the nearest place after or before the current one, even if the current item
  // has been hidden and is not in the list. With places (0,0), (0,1) and (1,0), going right from
  // the last gives 3, which wraps to 0, and going left from the first gives -1, which wraps to 2.
  const auto next = direction > 0 ? std::ranges::upper_bound(places, current) - places.begin()
                                  : std::ranges::lower_bound(places, current) - places.begin() - 1;
  const auto [row, index] =
      places[KelUtil::Mod(static_cast<int>(next), static_cast<int>(places.size()))];
  KelGame::Instance->PlaySound("MenuMove");
  MoveHighlight(row, index);
}

void MultiRowMenu::MoveAcrossRows(int direction) {
  const UIElementPtr selected = GetSelectedElement();
  // The middle of the selected item decides the column to aim for, or the menu's left edge when
  // nothing is selected.
  const float x = selected ? selected->ContentLayout.Center().X : ContentLayout.Offset.X;

  // The last step comes back to the starting row. With three rows, going down from row 2 tries 0,
  // 1 and then 2.
  for (int step = 1; step <= GetChildCount(); ++step) {
    const int rowIndex = KelUtil::Mod(selectedRow + step * direction, GetChildCount());
    const auto row = FindRow(rowIndex);
    if (!row || !row->GetVisible()) continue;
    if (const UIElementPtr item = row->FindClosestChild({x, row->ContentLayout.Center().Y})) {
      KelGame::Instance->PlaySound("MenuMove");
      MoveHighlight(rowIndex, IndexOf(*row, item));
      return;
    }
  }
}

void MultiRowMenu::MoveHighlight(int row, int index) {
  // The old item is looked up through the indices, so it must be switched off before they change.
  if (const auto item = GetSelectedItem()) item->SetIsHighLighted(false);
  selectedRow = row;
  selectedRowIndex = index;
  if (const auto item = GetSelectedItem()) item->SetIsHighLighted(true);
}

bool MultiRowMenu::HandleGesture(const KelGesture& gesture) {
  const auto row =
      std::dynamic_pointer_cast<HorizontalStack>(FindChildContainingPoint(gesture.Position));
  const UIElementPtr element = row ? row->FindChildContainingPoint(gesture.Position) : nullptr;
  const auto item = std::dynamic_pointer_cast<IUISelectable>(element);
  if (gesture.GestureType != EKelGestureType::Tap || !item) {
    return VerticalStack::HandleGesture(gesture);
  }

  MoveHighlight(IndexOf(*this, row), IndexOf(*row, element));
  // The local shared pointers keep the item alive even if Select removes it from the menu.
  item->Select();
  KelGame::InputManager->ClearPressed();
  return true;
}

}  // namespace Kelvane
