/*
 * Picks the kind of button for an item, which a `shared_ptr` must already own for
 * `shared_from_this` to work.
 */
#include "engine/ui/menus/GameMenuItem.h"

#include "engine/ui/menus/GameMenuButton.h"

namespace Kelvane {

std::shared_ptr<GameMenuButton> GameMenuItem::CreateUI(GameMenu& menu) {
  if (Image) return std::make_shared<MenuImageButton>(menu, shared_from_this());
  return std::make_shared<MenuTextButton>(menu, shared_from_this());
}

}  // namespace Kelvane
