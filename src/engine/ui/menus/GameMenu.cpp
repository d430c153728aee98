/*
 * Fills a column with the elements that menu items create, and runs an item's actions when it is
 * confirmed. Moves of the selection arrive from UIMenu in SelectionChanged, which handles the
 * sound, the image and the colours.
 */
#include "engine/ui/menus/GameMenu.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/KelGame.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/menus/GameMenuButton.h"
#include "engine/ui/widgets/ImageElement.h"

namespace Kelvane {

LazyDefault<KelColor> GameMenu::DefaultTextColor([] { return KelColor::White; });
LazyDefault<KelColor> GameMenu::DefaultTextHighlightColor([] { return KelColor(255, 255, 100); });

GameMenu::GameMenu(const GameMenuItems& menuItems, std::function<void()> exitAction,
                   int defaultSelection)
    : GameMenu() {
  ExitAction = std::move(exitAction);
  // This calls the virtual SelectionChanged during construction, so an override in a derived class
  // is not reached.
  SetMenuItems(menuItems, defaultSelection);
}

void GameMenu::SetMenuItems(const GameMenuItems& menuItems, int defaultSelection) {
  children.clear();
  for (const auto& item : menuItems) {
    // A throw here leaves the menu holding just the items before the null one.
    if (!item) throw std::invalid_argument("A menu item is null");
    Add(item->CreateUI(*this))->SetColor(TextColor);
  }
  // Taking the minimum first makes an empty menu give 0: the limit is then -1, which the maximum
  // lifts. With four items, a default of 9 becomes 3.
  SelectedIndex = std::max(0, std::min(defaultSelection, GetChildCount() - 1));
  // Passing the same index twice, and not as the user's doing, sets the image and highlight
  // without a sound.
  SelectionChanged(SelectedIndex, SelectedIndex, false);
}

void GameMenu::DoSelect(const GameMenuItem& item) {
  // Any of the actions may destroy the menu and the item, or replace itself.
  const UIElementPtr keepMenu = weak_from_this().lock();
  const auto keepItem = item.weak_from_this().lock();

  KelGame::Instance->PlaySound("MenuSelect");
  // Each function is copied before it is called. ExitAction is read only after SelectAction has
  // run, so a change made there takes effect.
  if (const auto action = item.SelectAction) action();
  if (const auto exit = ExitAction; exit && item.ExitOnSelect) exit();
  if (const auto action = item.AfterExitAction) action();
}

void GameMenu::HandleInput(KelInputManager& inputManager) {
  // The selection moves first, so a confirmation in the same call acts on the newly selected item.
  UIMenu::HandleInput(inputManager);
  if (children.empty()) return;

  if (inputManager.WasClicked("MenuSelect", Sender)) {
    // Input is cleared before the actions run, because the menu may no longer exist afterwards.
    inputManager.ClearPressed();
    if (const auto button = FindButtonAt(SelectedIndex)) DoSelect(*button->MenuItem);
  } else if (const auto exit = ExitAction; exit && inputManager.WasClicked("MenuBack")) {
    inputManager.ClearPressed();
    KelGame::Instance->PlaySound("MenuBack");
    exit();
  }
}

void GameMenu::SelectionChanged(int oldIndex, int newIndex, bool userInitiated) {
  const auto newButton = FindButtonAt(newIndex);
  if (newButton && oldIndex != newIndex && userInitiated && newButton->GetVisible()) {
    KelGame::Instance->PlaySound("MenuMove");
  }
  if (newButton && ImageHost) ImageHost->SetImage(newButton->MenuItem->Image);
  if (KelGame::IsTouchOnly) return;
  // The old button is recoloured first, so that the highlight wins when both indices are the same.
  if (const auto oldButton = FindButtonAt(oldIndex)) oldButton->SetColor(TextColor);
  if (newButton) newButton->SetColor(TextHighlightColor);
}

std::shared_ptr<GameMenuButton> GameMenu::FindButtonAt(int index) const {
  return std::dynamic_pointer_cast<GameMenuButton>(FindChildAt(index));
}

}  // namespace Kelvane
