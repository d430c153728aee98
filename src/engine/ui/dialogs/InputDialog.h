/*
 * Defines the framed dialog and passes its settings on to the parts that keep them: paddings to
 * the column, contents to the wrapper, and buttons, their frames and the close action to the
 * DialogInputStack. The constructor creates these parts, so the accessors use them without a null
 * check.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/dialogs/DialogInputStack.h"
#include "engine/ui/layout/Stacks.h"
#include "engine/ui/widgets/LazyDefault.h"
#include "engine/ui/widgets/NinePatch.h"

namespace Kelvane {

/// A popup that wants to know when it has been shown.
class IPopupDialog {
 public:
  virtual ~IPopupDialog() = default;
  virtual void Opened() = 0;
};

/// A framed box in the middle of the screen, with its contents above a row of buttons.
class InputDialog : public NinePatch, public IPopupDialog {
 public:
  static LazyDefault<float> DefaultButtonSpacing;

  // Contents and inputs may both be left out here and supplied later through SetContents and
  // AddInput.
  explicit InputDialog(std::shared_ptr<KelImage> ninePatchImage, UIElementPtr contents = nullptr,
                       std::vector<DialogInput> inputs = {});

  void SetContents(UIElementPtr contents) { wrapper->SetChild(std::move(contents)); }
  void AddInput(DialogInput input) { inputStack->AddInput(std::move(input)); }

  // Does nothing by default, so a subclass overrides it only if it has work to do once shown.
  void Opened() override {}
  /// Runs the close action.
  virtual void Exit();

  // Refers to the function inside the button stack, so the reference must not outlive the dialog.
  const std::function<void()>& GetCloseAction() const { return inputStack->CloseAction; }
  void SetCloseAction(std::function<void()> action) { inputStack->CloseAction = std::move(action); }

  float GetContentsHorizontalPadding() const { return stack->HorizontalPadding; }
  void SetContentsHorizontalPadding(float value) { stack->HorizontalPadding = value; }
  float GetContentsVerticalPadding() const { return stack->VerticalPadding; }
  /// Also the gap above the buttons.
  void SetContentsVerticalPadding(float value) {
    // A value of 8 gives a vertical padding of 8 and also a gap of 8 between contents and buttons.
    stack->VerticalPadding = stack->ChildSpacing = value;
  }

  std::shared_ptr<KelImage> GetPressedNinePatch() const {
    return inputStack->GetPressedNinePatch();
  }
  void SetPressedNinePatch(std::shared_ptr<KelImage> image) {
    inputStack->SetPressedNinePatch(std::move(image));
  }
  std::shared_ptr<KelImage> GetUnpressedNinePatch() const {
    return inputStack->GetUnpressedNinePatch();
  }
  void SetUnpressedNinePatch(std::shared_ptr<KelImage> image) {
    inputStack->SetUnpressedNinePatch(std::move(image));
  }

  // The spacing belongs to the row inside inputStack, but the alignment below belongs to
  // inputStack itself.
  float GetButtonSpacing() const { return inputStack->GetInputContainer()->ChildSpacing; }
  void SetButtonSpacing(float value) { inputStack->GetInputContainer()->ChildSpacing = value; }
  EHorizontalAlignment GetButtonAlignment() const { return inputStack->HorizontalAlignment; }
  void SetButtonAlignment(EHorizontalAlignment value) { inputStack->HorizontalAlignment = value; }

 protected:
  std::shared_ptr<VerticalStack> stack;
  /// Holds the contents.
  std::shared_ptr<UIElementWrapper> wrapper;
  // A closing button runs the close action from here directly, without passing through
  // InputDialog::Exit.
  std::shared_ptr<DialogInputStack> inputStack;
};

/// A dialog around a text.
class Popup : public InputDialog {
 public:
  Popup(std::string bodyText, std::vector<DialogInput> inputs);
};

}  // namespace Kelvane
