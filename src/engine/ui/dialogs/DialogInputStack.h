#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/dialogs/DialogInput.h"
#include "engine/ui/layout/ListUIElement.h"
#include "engine/ui/layout/UIElementWrapper.h"

namespace Kelvane {

class DialogButton;

/// The buttons of a dialog. A press that began before they were shown does not fire them. With
/// directional input, "MenuLeft" and "MenuRight" move a highlight, and "Continue" fires that
/// button.
class DialogInputStack : public UIElementWrapper {
 public:
  DialogInputStack(std::shared_ptr<ListUIElement> inputContainer, bool useDirectionalInput,
                   std::vector<DialogInput> inputs = {});

  void AddInput(DialogInput input);
  /// Throws `std::out_of_range` when there are buttons and none is at `pos`.
  void SelectInput(int pos);
  virtual void Exit();

  const std::shared_ptr<ListUIElement>& GetInputContainer() const { return inputContainer; }
  const std::shared_ptr<KelImage>& GetPressedNinePatch() const { return pressedNinePatch; }
  void SetPressedNinePatch(std::shared_ptr<KelImage> image);
  const std::shared_ptr<KelImage>& GetUnpressedNinePatch() const { return unpressedNinePatch; }
  void SetUnpressedNinePatch(std::shared_ptr<KelImage> image);

  void VisibilityChanged() override;
  void HandleInput(KelInputManager& inputManager) override;

  /// Run by `Exit`.
  std::function<void()> CloseAction;

 private:
  struct Entry {
    DialogInput input;
    std::shared_ptr<DialogButton> button;
  };

  void MoveHighlight(KelInputManager& inputManager);
  bool DoAction(const DialogInput& input);
  void UpdateInputs();

  std::shared_ptr<ListUIElement> inputContainer;
  std::shared_ptr<KelImage> pressedNinePatch;
  std::shared_ptr<KelImage> unpressedNinePatch;
  std::vector<Entry> entries;
  int selectedInput = 0;
  bool useDirectionalInput;
};

}  // namespace Kelvane
