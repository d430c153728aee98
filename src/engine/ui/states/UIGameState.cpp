/*
 * Swaps a state's element in as the UI's root while the state runs, and keeps a list of the input
 * it has taken. `TakeInput` adds to the UI and the list together, and `GiveBackInput` removes from
 * both, so the two stay matched. `Stop` empties the list and then restores the saved root.
 */
#include "engine/ui/states/UIGameState.h"

#include <algorithm>
#include <utility>

namespace Kelvane {

UIGameState::UIGameState(UIElementPtr element)
    : UserInterface(&KelUI::GetMain()), element(std::move(element)) {
  UpdateWhenPaused = true;
  DrawScene = false;
}

void UIGameState::Start() {
  KelGameState::Start();
  // A state that was only covered may be started again without having stopped.
  GiveBackAllInput();
  if (!std::exchange(started, true)) previousRoot = UserInterface->GetRootUIElement();

  if (const UIElementPtr root = GetElement()) {
    UserInterface->SetRootUIElement(root);
    TakeInput(*UserInterface, root);
  }
  UserInterface->SetNeedLayoutUpdate();
}

void UIGameState::Stop() {
  KelGameState::Stop();
  if (!std::exchange(started, false)) return;
  GiveBackAllInput();
  UserInterface->SetRootUIElement(std::exchange(previousRoot, nullptr));
}

void UIGameState::TakeInput(KelUI& ui, UIElementPtr receiver) {
  ui.PushActiveInputElement(receiver);
  takenInput.push_back({&ui, std::move(receiver)});
}

void UIGameState::GiveBackInput(const UIElement& receiver) {
  const auto found = std::find_if(takenInput.rbegin(), takenInput.rend(), [&](const auto& taken) {
    return taken.receiver.get() == &receiver;
  });
  if (found == takenInput.rend()) return;
  found->ui->RemoveActiveInputElement(receiver);
  // The `base()` of a reverse iterator lies one past its element: for the last of three,
  // `found.base()` is the end and `std::next(found).base()` is index 2.
  takenInput.erase(std::next(found).base());
}

void UIGameState::GiveBackAllInput() {
  while (!takenInput.empty()) GiveBackInput(*takenInput.back().receiver);
}

}  // namespace Kelvane
