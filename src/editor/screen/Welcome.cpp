/*
 * Chains the two help pages through their buttons: continuing from the first opens the second, and
 * either button there runs `finish`. The choice not to see them again is saved before that.
 */
#include "editor/screen/Welcome.h"

#include "editor/screen/HelpPages.h"
#include "engine/storage/KelSaveState.h"
#include "engine/ui/states/PopupGameState.h"
#include "engine/ui/widgets/TR.h"

namespace Carvex {
namespace {

constexpr const char* kSkipKey = "DontShowPopupAgain";

void ShowSecondPage(PopupGameState& screen, const std::function<void()>& finish) {
  const auto finishForGood = [finish] {
    KelSaveState::SetBool(kSkipKey, true);
    KelSaveState::Save();
    finish();
  };
  screen.ShowPopup(HelpPages::MakeButtonsOverview(),
                   {{.ButtonName = "ContinueOrBack", .Text = TR::T("Continue"), .Action = finish},
                    {.ButtonName = "DontShowPopupAgain",
                     .Text = TR::T("Don't show this again"),
                     .Action = finishForGood}});
}

}  // namespace

void ShowWelcome(PopupGameState& screen, const std::function<void()>& finish) {
  // Only the presence of the key counts, not its value.
  if (KelSaveState::HasKey(kSkipKey)) {
    finish();
    return;
  }
  // The callback runs after this function has returned, so it copies `finish`; `screen` is held by
  // reference and must outlive the popup.
  screen.ShowContinuePopup(HelpPages::MakeWelcome(),
                           [&screen, finish] { ShowSecondPage(screen, finish); });
}

}  // namespace Carvex
