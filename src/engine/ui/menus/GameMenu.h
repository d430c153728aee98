#pragma once

#include <functional>
#include <memory>

#include "engine/ui/layout/UIMenu.h"
#include "engine/ui/menus/GameMenuItem.h"
#include "engine/ui/widgets/LazyDefault.h"

namespace Kelvane {

class ImageElement;

/// A centred column of choices. A tap or "MenuSelect" chooses one, and "MenuBack" leaves.
class GameMenu : public UIMenu {
 public:
  static LazyDefault<KelColor> DefaultTextColor;
  static LazyDefault<KelColor> DefaultTextHighlightColor;

  GameMenu() { AlignCenter(); }
  GameMenu(const GameMenuItems& menuItems, std::function<void()> exitAction,
           int defaultSelection = 0);

  /// Replaces the items. A selection out of range goes to the nearest item.
  void SetMenuItems(const GameMenuItems& menuItems, int defaultSelection = 0);
  /// Runs the item's action, leaves the menu if the item says so, then runs its `AfterExitAction`.
  void DoSelect(const GameMenuItem& item);

  void HandleInput(KelInputManager& inputManager) override;
  void SelectionChanged(int oldIndex, int newIndex, bool userInitiated) override;

  /// Closes the menu. Without one it stays open, whatever is chosen.
  std::function<void()> ExitAction;
  /// When set, shows the image of the selected item.
  std::shared_ptr<ImageElement> ImageHost;
  KelColor TextColor = DefaultTextColor;
  /// Of the selected caption, except on a touch-only device.
  KelColor TextHighlightColor = DefaultTextHighlightColor;

 private:
  std::shared_ptr<GameMenuButton> FindButtonAt(int index) const;
};

/// A menu that starts at the top left of its area, to be placed at a point.
class ContextMenu : public GameMenu {
 public:
  explicit ContextMenu(const GameMenuItems& items = {}) : GameMenu(items, nullptr) {
    SetAlignment(EHorizontalAlignment::Left, EVerticalAlignment::Top);
  }
};

}  // namespace Kelvane
