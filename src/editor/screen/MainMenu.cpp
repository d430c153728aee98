/*
 * Holds the main and help menus, which are built once and shown again each time, and opens the
 * popups that their entries lead to. The entries call back into this object through a captured
 * `this`, so it must outlive the menus. Conditions on the store are evaluated while a menu is
 * being built, not when it is shown. The options menu is the exception: it is made anew for each
 * opening, and its changes are saved when it closes.
 */
#include "editor/screen/MainMenu.h"

#include "editor/context/Prompts.h"
#include "editor/screen/EditorSettings.h"
#include "editor/screen/HelpPages.h"
#include "editor/screen/MenuItems.h"
#include "engine/core/KelGame.h"
#include "engine/storage/KelSaveState.h"
#include "engine/ui/dialogs/AboutDialog.h"
#include "engine/ui/menus/GameMenu.h"
#include "engine/ui/options/OptionsMenu.h"
#include "engine/ui/states/EditorGameState.h"
#include "engine/ui/widgets/TR.h"

namespace Carvex {

using namespace EditorSettings;

// The two menus are built by their member initializers, which pass `screen` on. That works because
// `screen` is declared before them in the class; moving it below them would hand out an unset
// reference.
MainMenu::MainMenu(EditorGameState& screen) : screen(screen) {}

std::shared_ptr<GameMenu> MainMenu::MakeMainMenu() {
  return MakeMenu(
      screen,
      {
          Closing("Continue"),
          OnlyIf(AppStore::CanShowMoreGames(),
                 InPlace("More Apps/Games", [] { KelGame::Instance->ShowCompanyInStore(); })),
          OnlyIf(AppStore::CanRateGame(),
                 InPlace("Rate Ombrin", [] { KelGame::Instance->RateGame(); })),
          InPlace("Help", [this] { ShowHelp(); }),
          InPlace("Options", [this] { ShowOptions(); }),
          InPlace("About Ombrin", [this] { ShowAbout(); }),
          InPlace("About Sample Models", [this] { ShowAboutModels(); }),
          InPlace("Credits", [this] { ShowCredits(); }),
          OnlyIf(AppStore::AllowsUserExit(), InPlace("Exit", [this] { ConfirmExit(); })),
      });
}

std::shared_ptr<GameMenu> MainMenu::MakeHelpMenu() {
  // Used only while the menu is being built. The item takes caption and text as strings of its
  // own.
  const auto page = [this](const char* caption, const char* text) {
    return std::make_shared<HelpMenuItem>(screen, caption, text);
  };
  return MakeMenu(
      screen,
      {
          Closing("Back"),
          InPlace("Control Overview", [this] { ShowOverview(); }),
          OnlyIf(IsStore(EAppStore::N3DS), page("Performance Tips", HelpPages::Performance)),
          OnlyIf(CanRender(), page("About Rendering", HelpPages::Rendering)),
          page("How to Resize a Model", HelpPages::Resizing),
          OnlyIf(IsStore(EAppStore::WiiU), page("Sharing on Miiverse", HelpPages::Sharing)),
      });
}

std::shared_ptr<OptionsMenu> MainMenu::MakeOptionsMenu() {
  OptionsMenu::Items rows;
  // Each row gets a getter and a setter instead of a value, so a switch takes effect at once,
  // while the menu is still open.
  const auto add = [&](const std::string& caption, const OptionBinding<bool>& binding,
                       const std::string& no = "No", const std::string& yes = "Yes") {
    rows.push_back(std::make_shared<BooleanOptionsMenuItem>(caption, binding, no, yes));
  };

  add("Play Background Music", {GetPlayBackgroundMusic, SetPlayBackgroundMusic});
  if (IsStore(EAppStore::WiiU) || IsStore(EAppStore::N3DS)) {
    add("Swap cursor Up/Down with In/Out", {GetSwapUpDownInOut, SetSwapUpDownInOut});
  }
  add(TR::T("Swap User Interface Left to Right"),
      {[this] { return screen.GetSwapUILeftToRight(); },
       [this](bool swap) { screen.SetSwapUILeftToRight(swap); }},
      TR::T("No"), TR::T("Yes"));
  return std::make_shared<OptionsMenu>(rows);
}

void MainMenu::Show() { screen.ShowPopup(mainMenu); }

void MainMenu::ShowHelp() { screen.ShowPopup(helpMenu); }

void MainMenu::ShowOverview() {
  // The second page is opened by the continue action of the first, so the user reads the controls
  // and then the buttons.
  screen.ShowContinuePopup(HelpPages::MakeControlsOverview(),
                           [this] { screen.ShowContinuePopup(HelpPages::MakeButtonsOverview()); });
}

void MainMenu::ShowOptions() {
  // The setters have only changed values in memory, so this is where they reach the disk. The
  // action also has to close the popup itself.
  screen.ShowBackPopup(MakeOptionsMenu())->SetCloseAction([this] {
    KelSaveState::Save();
    screen.ClosePopup();
  });
}

void MainMenu::ShowAbout() {
  const auto about = std::make_shared<AboutDialog>();
  // The dialog is not built by the screen, so it is given the screen's popup padding by hand.
  about->SetContentsHorizontalPadding(screen.PopupHorizontalPadding);
  about->SetContentsVerticalPadding(screen.PopupVerticalPadding);
  screen.ShowPopup(about);
}

void MainMenu::ShowAboutModels() { screen.ShowContinuePopup(HelpPages::SampleModels); }

void MainMenu::ShowCredits() { screen.ShowContinuePopup(HelpPages::GetCredits()); }

void MainMenu::ConfirmExit() {
  AskYesNo(screen, "Are you sure you want to exit Ombrin?", [] { KelGame::Instance->Exit(); });
}

}  // namespace Carvex
