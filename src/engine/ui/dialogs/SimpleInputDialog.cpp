/*
 * Shows contents above a row of buttons and fires the input whose name was clicked. AddInput puts
 * each input both in the row, as a button, and in the list that HandleInput searches.
 */
#include "engine/ui/dialogs/SimpleInputDialog.h"

#include "engine/input/KelInputManager.h"
#include "engine/ui/buttons/DialogButton.h"

namespace Kelvane {

SimpleInputDialog::SimpleInputDialog(UIElementPtr contents, std::vector<DialogInput> inputs)
    : wrapper(Add<UIElementWrapper>(std::move(contents))), inputStack(Add<HorizontalStack>()) {
  AlignStretch();
  wrapper->AlignStretch();
  inputStack->SetAlignment(EHorizontalAlignment::Center, EVerticalAlignment::Bottom);
  for (DialogInput& input : inputs) AddInput(std::move(input));
}

void SimpleInputDialog::AddInput(DialogInput input) {
  // The button is given its name and text before the input is moved into the list.
  inputStack->Add<DialogButton>(input.ButtonName, input.Text);
  inputs.push_back(std::move(input));
}

void SimpleInputDialog::Exit() {
  if (const auto close = CloseAction) close();
}

void SimpleInputDialog::HandleInput(KelInputManager& inputManager) {
  for (const DialogInput& input : inputs) {
    if (!inputManager.WasClicked(input.ButtonName)) continue;
    // Firing may destroy this dialog, so the list is not read again afterwards.
    if (FireDialogInput(input, [this] { Exit(); })) inputManager.ClearPressed();
    return;
  }
}

}  // namespace Kelvane
