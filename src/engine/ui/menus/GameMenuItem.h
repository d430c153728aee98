#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kelvane {

class GameMenu;
class GameMenuButton;
class KelFont;
class KelImage;

/// One choice of a `GameMenu`. Make it with `std::make_shared`.
class GameMenuItem : public std::enable_shared_from_this<GameMenuItem> {
 public:
  explicit GameMenuItem(std::string name = {}, std::function<void()> selectAction = {})
      : Name(std::move(name)), SelectAction(std::move(selectAction)) {}
  virtual ~GameMenuItem() = default;

  /// An image button if there is an `Image`, else a text button.
  virtual std::shared_ptr<GameMenuButton> CreateUI(GameMenu& menu);

  /// The caption.
  std::string Name;
  /// Runs while the menu is still open.
  std::function<void()> SelectAction;
  /// The button that shows the item, for as long as that exists.
  GameMenuButton* UIElement = nullptr;
  bool ExitOnSelect = false;
  /// Runs last: the place to open a follow-up popup.
  std::function<void()> AfterExitAction;
  /// Null is the game's default font.
  std::shared_ptr<KelFont> Font;
  std::shared_ptr<KelImage> Image;
};

/// An item that closes its menu.
class ContextMenuItem : public GameMenuItem {
 public:
  explicit ContextMenuItem(std::string name = {}, std::function<void()> selectAction = {})
      : GameMenuItem(std::move(name), std::move(selectAction)) {
    ExitOnSelect = true;
  }
};

using GameMenuItems = std::vector<std::shared_ptr<GameMenuItem>>;

}  // namespace Kelvane
