#pragma once

#include <memory>

#include "editor/edit/Carvex.h"
#include "engine/draw/UIElement.h"

namespace Kelvane {
class GameMenu;
}  // namespace Kelvane

namespace Carvex {

class Ravadove;

/// The menus that lead to the editor's file, model and palette commands.
class CommandMenus {
 public:
  explicit CommandMenus(Ravadove& editor);
  CommandMenus(const CommandMenus&) = delete;
  CommandMenus& operator=(const CommandMenus&) = delete;

  void ShowDiskMenu();
  /// Beneath a swatch of the selected colour that names its material.
  void ShowColorMenu();

 private:
  std::shared_ptr<GameMenu> MakeNewModelMenu();
  std::shared_ptr<GameMenu> MakeDiskMenu();
  std::shared_ptr<GameMenu> MakeExportImportMenu();
  std::shared_ptr<GameMenu> MakeColorMenu();
  std::shared_ptr<GameMenu> MakePaletteMenu();
  UIElementPtr MakeSwatch() const;

  Ravadove& editor;
  const std::shared_ptr<GameMenu> newModelMenu = MakeNewModelMenu();
  const std::shared_ptr<GameMenu> diskMenu = MakeDiskMenu();
  const std::shared_ptr<GameMenu> exportImportMenu = MakeExportImportMenu();
  const std::shared_ptr<GameMenu> colorMenu = MakeColorMenu();
  const std::shared_ptr<GameMenu> paletteMenu = MakePaletteMenu();
};

}  // namespace Carvex
