/*
 * Ties an item of a menu to the touch button that shows it. While the wrapper exists the item
 * points back at it, and releasing the touch button hands the item to the menu's `DoSelect`. The
 * derived constructors create a text or an image button and pass it through `SetButton`, which
 * gives both the same look and action.
 */
#include "engine/ui/menus/GameMenuButton.h"

#include "engine/draw/KelUI.h"
#include "engine/ui/buttons/ImageTouchButton.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/menus/GameMenu.h"
#include "engine/util/Frame.h"

namespace Kelvane {
namespace {

/// Nothing polls a menu's buttons by name.
constexpr const char* kButtonName = "Blah";

}  // namespace

LazyDefault<std::shared_ptr<KelImage>> GameMenuButton::UnpressedNinePatch([] {
  return KelUI::DefaultUnpressedNinePatch;
});
LazyDefault<std::shared_ptr<KelImage>> GameMenuButton::PressedNinePatch([] {
  return KelUI::DefaultPressedNinePatch;
});

GameMenuButton::GameMenuButton(GameMenu& menu, std::shared_ptr<GameMenuItem> item)
    : Menu(menu), MenuItem(std::move(item)) {
  MenuItem->UIElement = this;
  SetAlignment(EHorizontalAlignment::Stretch, EVerticalAlignment::Center);
}

GameMenuButton::~GameMenuButton() {
  // Another button may have taken over the item since, for instance when a menu is rebuilt from
  // the same items. Its pointer must not be cleared by the older button.
  if (MenuItem->UIElement == this) MenuItem->UIElement = nullptr;
}

void GameMenuButton::SetButton(std::shared_ptr<BorderedTouchButton> button) {
  // The action shares ownership of the item but only refers to the menu, which must therefore
  // outlive the button.
  button->ReleaseAction = [&menu = Menu, item = MenuItem] { menu.DoSelect(*item); };
  button->SetAlignment(EHorizontalAlignment::Stretch, EVerticalAlignment::Center);
  button->SetPadding(2.0f * Frame::PixelScale, 0);
  button->SetPressedNinePatch(PressedNinePatch);
  button->SetUnpressedNinePatch(UnpressedNinePatch);
  SetChild(std::move(button));
}

MenuTextButton::MenuTextButton(GameMenu& menu, std::shared_ptr<GameMenuItem> item)
    : GameMenuButton(menu, std::move(item)),
      textButton(std::make_shared<TextTouchButton>(kButtonName, MenuItem->Name)) {
  textButton->SetFont(MenuItem->Font);
  SetButton(textButton);
}

void MenuTextButton::SetColor(KelColor color) { textButton->SetTextColor(color); }

MenuImageButton::MenuImageButton(GameMenu& menu, std::shared_ptr<GameMenuItem> item)
    : GameMenuButton(menu, std::move(item)) {
  SetButton(std::make_shared<ImageTouchButton>(kButtonName, MenuItem->Image));
}

}  // namespace Kelvane
