/*
 * Shows a dialog's buttons and turns their clicks into the actions of their inputs. AddInput pairs
 * each input with a button, HandleInput looks for a click, and DoAction fires the pair's input,
 * closing through Exit and CloseAction. With directional input, selectedInput is the entry that
 * "Continue" fires, and SelectInput keeps the highlight on it.
 */
#include "engine/ui/dialogs/DialogInputStack.h"

#include <stdexcept>

#include "engine/core/KelGame.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/buttons/DialogButton.h"

namespace Kelvane {

DialogInputStack::DialogInputStack(std::shared_ptr<ListUIElement> inputContainer,
                                   bool useDirectionalInput, std::vector<DialogInput> inputs)
    : UIElementWrapper(inputContainer),
      inputContainer(std::move(inputContainer)),
      pressedNinePatch(KelUI::DefaultPressedNinePatch),
      unpressedNinePatch(KelUI::DefaultUnpressedNinePatch),
      useDirectionalInput(useDirectionalInput) {
  // The parameter hides the member and has been moved from by now, so the test looks at the
  // wrapper's child instead.
  if (!child) throw std::invalid_argument("A dialog's buttons need a container");
  for (DialogInput& input : inputs) AddInput(std::move(input));
}

void DialogInputStack::AddInput(DialogInput input) {
  auto button = inputContainer->Add<DialogButton>(input.ButtonName, input.Text);
  entries.push_back({std::move(input), std::move(button)});
  UpdateInputs();
  // Run again for each button, because the highlight on the first one appears only once there is a
  // second.
  SelectInput(0);
}

void DialogInputStack::SelectInput(int pos) {
  if (entries.empty()) return;
  if (pos < 0 || pos >= std::ssize(entries)) {
    throw std::out_of_range("The dialog has no button " + std::to_string(pos));
  }
  if (useDirectionalInput) {
    // Switched off before the other is switched on, so that selecting the current button again
    // leaves it highlighted.
    entries[selectedInput].button->SetHighlighted(false);
    entries[pos].button->SetHighlighted(entries.size() > 1);
  }
  selectedInput = pos;
}

void DialogInputStack::Exit() {
  // A copy, because closing may destroy this stack and CloseAction with it.
  if (const auto close = CloseAction) close();
}

void DialogInputStack::SetPressedNinePatch(std::shared_ptr<KelImage> image) {
  pressedNinePatch = std::move(image);
  UpdateInputs();
}

void DialogInputStack::SetUnpressedNinePatch(std::shared_ptr<KelImage> image) {
  unpressedNinePatch = std::move(image);
  UpdateInputs();
}

void DialogInputStack::UpdateInputs() {
  for (const Entry& entry : entries) {
    entry.button->SetPressedNinePatch(pressedNinePatch);
    entry.button->SetUnpressedNinePatch(unpressedNinePatch);
  }
}

void DialogInputStack::VisibilityChanged() {
  UIElementWrapper::VisibilityChanged();
  if (GetVisible()) SelectInput(0);
}

void DialogInputStack::HandleInput(KelInputManager& inputManager) {
  UIElementWrapper::HandleInput(inputManager);

  if (useDirectionalInput) {
    MoveHighlight(inputManager);
    if (inputManager.WasClicked("Continue", Sender) && !entries.empty()) {
      DoAction(entries[selectedInput].input);
      inputManager.ClearPressed();
      return;
    }
  }
  for (const auto& [input, button] : entries) {
    if (!inputManager.WasClicked(input.ButtonName, button->Sender)) continue;
    // The action may destroy this stack, so neither the entries nor any other member is read after
    // it, and the loop ends here.
    if (DoAction(input)) inputManager.ClearPressed();
    return;
  }
}

void DialogInputStack::MoveHighlight(KelInputManager& inputManager) {
  const int count = static_cast<int>(entries.size());
  if (count < 2) return;
  const bool left = inputManager.WasClicked("MenuLeft");
  if (!left && !inputManager.WasClicked("MenuRight")) return;
  KelGame::Instance->PlaySound("MenuMove");
  // Wraps at both ends. With three buttons, left from 0 gives (0 + 2) % 3 = 2, and right from 2
  // gives (2 + 1) % 3 = 0.
  SelectInput((selectedInput + (left ? count - 1 : 1)) % count);
}

bool DialogInputStack::DoAction(const DialogInput& input) {
  return FireDialogInput(input, [this] { Exit(); });
}

}  // namespace Kelvane
