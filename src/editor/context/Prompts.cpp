/*
 * Shows questions, refusals and errors as popups of the screen that is passed in. Ask turns
 * answers into dialog buttons, and the yes-or-no and overwrite questions are built on it. The
 * refusal functions return true when something was refused, whereas TryFileOperation returns true
 * on success.
 */
#include "editor/context/Prompts.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "editor/edit/FaceBudget.h"
#include "engine/core/KelGame.h"
#include "engine/ui/states/PopupGameState.h"

namespace Carvex {

void Ask(PopupGameState& screen, const std::string& text, std::initializer_list<Answer> answers) {
  std::vector<DialogInput> inputs;
  for (const Answer& answer : answers) {
    // The action is copied, since the elements of an initializer_list are const.
    inputs.push_back(
        {.ButtonName = answer.InputName, .Text = answer.Caption, .Action = answer.Action});
  }
  screen.ShowPopup(text, std::move(inputs));
}

void AskYesNo(PopupGameState& screen, const std::string& text, std::function<void()> yes,
              std::function<void()> no) {
  Ask(screen, text, {{"Yes", "Continue", std::move(yes)}, {"No", "MenuBack", std::move(no)}});
}

bool RefuseTooManyFaces(PopupGameState& screen, std::int64_t faces) {
  // The limit itself still passes: 2,000,000 faces show nothing, 2,000,001 show the popup.
  return ShowRefusal(screen, RefuseFaces(faces, EFacesOf::Result));
}

bool ShowRefusal(PopupGameState& screen, const std::optional<std::string>& refusal) {
  if (refusal) screen.ShowContinuePopup(*refusal);
  return refusal.has_value();
}

void WriteWithOverwriteCheck(PopupGameState& screen, const std::string& path,
                             std::function<void()> write) {
  if (KelGame::Instance->SaveFileExists(path)) {
    // "No" gets no action, so declining writes nothing.
    AskYesNo(screen, "Overwrite existing file?", std::move(write));
  } else {
    write();
  }
}

bool TryFileOperation(PopupGameState& screen, const std::function<void()>& operation) {
  try {
    // Only exceptions derived from std::exception become a popup; others pass on to the caller.
    operation();
    return true;
  } catch (const std::exception& error) {
    screen.ShowFileErrorPopup(error, nullptr);
    return false;
  }
}

void PlaySelectSound() { KelGame::Instance->PlaySound("MenuSelect"); }

}  // namespace Carvex
