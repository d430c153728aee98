#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "editor/edit/Carvex.h"
#include "engine/ui/menus/GameMenuItem.h"

namespace Kelvane {
class GameMenu;
class PopupGameState;
}  // namespace Kelvane

namespace Carvex {

// The kinds of entry that the editor's menus are written in.

using MenuItemPtr = std::shared_ptr<GameMenuItem>;

/// Closes the menu, then runs the action, if there is one.
MenuItemPtr Closing(std::string caption, std::function<void()> action = {});
/// Runs the action with the menu still open, so a popup that it shows lies on top.
MenuItemPtr InPlace(std::string caption, std::function<void()> action);
inline MenuItemPtr OnlyIf(bool condition, MenuItemPtr item) {
  return condition ? std::move(item) : nullptr;
}

/// A menu to be shown as a popup of `screen`. Null items are left out.
std::shared_ptr<GameMenu> MakeMenu(PopupGameState& screen,
                                   std::initializer_list<MenuItemPtr> items);

}  // namespace Carvex
