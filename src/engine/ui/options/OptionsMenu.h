#pragma once

#include <memory>
#include <vector>

#include "engine/ui/layout/UIMenu.h"
#include "engine/ui/options/OptionsMenuItems.h"

namespace Kelvane {

/// Rows of settings, of which the selected one gets the input. Touching a row selects it.
class OptionsMenu : public UIMenu {
 public:
  using Items = std::vector<std::shared_ptr<OptionsMenuItem>>;

  OptionsMenu() = default;
  explicit OptionsMenu(const Items& menuItems);

  /// Replaces the rows and selects the first.
  void SetMenuItems(const Items& menuItems);
  /// Has every row read its setting again: call it when they may have changed by other means.
  void UpdateBindings();

  bool HandleTouch(const KelTouch& touch) override;
  void SelectionChanged(int oldIndex, int newIndex, bool userInitiated) override;

 private:
  /// Null when there is no row at `index`.
  std::shared_ptr<OptionsMenuItem> FindRow(int index);
};

}  // namespace Kelvane
