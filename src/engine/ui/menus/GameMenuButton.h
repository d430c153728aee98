#pragma once

#include <memory>

#include "engine/ui/layout/UIElementWrapper.h"
#include "engine/ui/menus/GameMenuItem.h"
#include "engine/ui/widgets/LazyDefault.h"

namespace Kelvane {

class BorderedTouchButton;
class TextTouchButton;

/// Shows one item of a menu. The menu owns the button, and the button the item.
class GameMenuButton : public UIElementWrapper {
 public:
  static LazyDefault<std::shared_ptr<KelImage>> UnpressedNinePatch;
  static LazyDefault<std::shared_ptr<KelImage>> PressedNinePatch;

  GameMenuButton(GameMenu& menu, std::shared_ptr<GameMenuItem> item);
  ~GameMenuButton() override;

  virtual void SetColor(KelColor /*color*/) {}

  GameMenu& Menu;
  const std::shared_ptr<GameMenuItem> MenuItem;

 protected:
  /// Gives `button` the look of a menu's, and makes it the child that chooses the item.
  void SetButton(std::shared_ptr<BorderedTouchButton> button);
};

class MenuTextButton : public GameMenuButton {
 public:
  MenuTextButton(GameMenu& menu, std::shared_ptr<GameMenuItem> item);

  void SetColor(KelColor color) override;

 private:
  std::shared_ptr<TextTouchButton> textButton;
};

class MenuImageButton : public GameMenuButton {
 public:
  MenuImageButton(GameMenu& menu, std::shared_ptr<GameMenuItem> item);
};

}  // namespace Kelvane
