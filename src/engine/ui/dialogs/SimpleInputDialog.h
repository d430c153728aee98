#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/dialogs/DialogInput.h"
#include "engine/ui/layout/Stacks.h"
#include "engine/ui/layout/UIElementWrapper.h"

namespace Kelvane {

/// Contents above a row of buttons, with no frame. Any release of an input's name fires it, and
/// the contents do not poll input.
class SimpleInputDialog : public VerticalStack {
 public:
  explicit SimpleInputDialog(UIElementPtr contents = nullptr, std::vector<DialogInput> inputs = {});

  void SetContents(UIElementPtr contents) { wrapper->SetChild(std::move(contents)); }
  void AddInput(DialogInput input);
  virtual void Exit();

  void HandleInput(KelInputManager& inputManager) override;

  /// Run by `Exit`.
  std::function<void()> CloseAction;

 private:
  std::vector<DialogInput> inputs;
  std::shared_ptr<UIElementWrapper> wrapper;
  std::shared_ptr<HorizontalStack> inputStack;
};

}  // namespace Kelvane
