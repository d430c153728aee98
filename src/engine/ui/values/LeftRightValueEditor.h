#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/ui/layout/Stacks.h"

namespace Kelvane {

class ImageTouchButton;
class TextBlock;
class TextTouchButton;
class UIElementWrapper;
class VerticalStack;

/// A label over a number, between two arrows. A held arrow steps the number once and then, after a
/// short delay, in every frame.
class LeftRightValueEditor : public HorizontalStack {
 public:
  explicit LeftRightValueEditor(const std::string& label);
  /// The label may be null.
  explicit LeftRightValueEditor(UIElementPtr label);

  float GetValue() const { return value; }
  /// Rounds to thousandths and clamps to the range, so set the range and `IntAlign` first.
  void SetValue(float newValue);

  /// Whether an arrow has been held since the last call.
  bool WasChanged() { return std::exchange(dirty, false); }

  /// An editable value is a button that opens the keyboard.
  bool IsEditable() const { return isEditable; }
  void SetIsEditable(bool editable);
  /// Asks for a number on the keyboard, which is clamped to the range: "inf" and a number too large
  /// for a float give `MaxValue`. Text that is no number, "nan" among them, changes nothing.
  void EditValue();

  /// A subclass's text shows from its first `SetValue` on.
  virtual std::string GetValueText() const;

  void Update(float secondsElapsed) override;

  /// Kept for the owner; stepping does not depend on it.
  float Sensitivity = 0.2f;
  float MinValue = 0;
  float MaxValue = 1;
  /// The step, unless `IntAlign` is set.
  float ClickIncrement = 0.01f;
  /// Passing a bound goes on from the other one. Only whole numbers wrap downward.
  bool WrapAround = false;
  /// Steps by 1 and shows no decimals.
  bool IntAlign = false;
  /// Receives the value on every `SetValue`, and in every frame in which an arrow is held.
  std::function<void(float value)> UpdateAction;

 private:
  void HoldArrow(float repeatDelay, void (LeftRightValueEditor::*step)());
  void StepDown();
  void StepUp();
  void SetTypedValue(const std::string& text);
  void UpdateText();

  bool dirty = false;
  float value = 0;
  float pressedSeconds = 0;
  bool isEditable = false;
  std::shared_ptr<ImageTouchButton> left;
  std::shared_ptr<ImageTouchButton> right;
  /// The column of label and value.
  std::shared_ptr<VerticalStack> wrapper;
  /// Holds one of the two below.
  std::shared_ptr<UIElementWrapper> valueWrapper;
  std::shared_ptr<TextBlock> valueText;
  std::shared_ptr<TextTouchButton> valueTouchButton;
};

}  // namespace Kelvane
