#pragma once

#include <memory>

#include "editor/edit/Carvex.h"

namespace Kelvane {
class EditorGameState;
class GameMenu;
class OptionsMenu;
}  // namespace Kelvane

namespace Carvex {

/// The main menu and what it leads to: help, options, about, credits and exit.
class MainMenu {
 public:
  explicit MainMenu(EditorGameState& screen);
  MainMenu(const MainMenu&) = delete;
  MainMenu& operator=(const MainMenu&) = delete;

  void Show();
  void ShowHelp();
  void ShowAbout();
  void ShowAboutModels();
  void ShowCredits();

 private:
  std::shared_ptr<GameMenu> MakeMainMenu();
  std::shared_ptr<GameMenu> MakeHelpMenu();
  std::shared_ptr<OptionsMenu> MakeOptionsMenu();
  void ShowOverview();
  void ShowOptions();
  void ConfirmExit();

  EditorGameState& screen;
  const std::shared_ptr<GameMenu> mainMenu = MakeMainMenu();
  const std::shared_ptr<GameMenu> helpMenu = MakeHelpMenu();
};

}  // namespace Carvex
