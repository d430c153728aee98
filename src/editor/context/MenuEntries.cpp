/*
 * Builds the entries of a context menu and gathers them into a menu. The kinds of entry differ in
 * whether their action waits until the menu has exited.
 */
#include "editor/context/MenuEntries.h"

#include <utility>

#include "engine/ui/menus/GameMenu.h"
#include "engine/ui/states/PopupGameState.h"

namespace Carvex {

MenuItemPtr Closing(std::string caption, std::function<void()> action) {
  auto item = std::make_shared<ContextMenuItem>(std::move(caption));
  item->AfterExitAction = std::move(action);
  return item;
}

MenuItemPtr InPlace(std::string caption, std::function<void()> action) {
  return std::make_shared<GameMenuItem>(std::move(caption), std::move(action));
}

std::shared_ptr<GameMenu> MakeMenu(PopupGameState& screen,
                                   std::initializer_list<MenuItemPtr> items) {
  // The items are copied first, because the elements of an initializer_list are const and cannot
  // be erased.
  GameMenuItems present(items);
  std::erase(present, nullptr);
  return std::make_shared<GameMenu>(present, screen.GetCloseAction());
}

}  // namespace Carvex
