#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/layout/Stacks.h"
#include "engine/ui/layout/UIElementWrapper.h"

namespace Kelvane {

class KelFont;
class TextBlock;
class TextTouchButton;

/// The value of a row: plain text, or on a touch screen a button that reports "MenuSelect".
class OptionsMenuValueText : public UIElementWrapper {
 public:
  explicit OptionsMenuValueText(bool isTouchable);

  std::string GetText() const;
  void SetText(const std::string& text);
  /// Makes the value as wide as the widest of these, so that changing it moves nothing.
  void FitTexts(const std::vector<std::string>& texts);

 private:
  /// Exactly one of these is set.
  std::shared_ptr<TextTouchButton> button;
  std::shared_ptr<TextBlock> textBlock;
};

/// One row of settings: a name on the left and a value on the right. It also works outside an
/// `OptionsMenu`, in any container that passes input on.
class OptionsMenuItem : public HorizontalStack {
 public:
  static inline KelColor ItemHighlightColor = KelColor::Yellow;
  static inline KelColor TextColor = KelColor::White;
  /// The game's default font is taken when the first row is made, unless another has been set.
  static inline std::shared_ptr<KelFont> Font;

  OptionsMenuItem(const std::string& name, bool isTouchable);

  /// Highlights the name, except on a device that has only touch.
  void SetSelected(bool selected);
  OptionsMenuValueText& GetValueText() const { return *valueText; }
  /// Shows the value as it is now.
  virtual void UpdateBinding();

  /// Runs after the user has changed the value.
  std::function<void()> ValueChangedAction;

 protected:
  void ValueChanged();

  const std::shared_ptr<HorizontalStack> valueStack;

 private:
  std::shared_ptr<TextBlock> nameTextBlock;
  std::shared_ptr<OptionsMenuValueText> valueText;
};

}  // namespace Kelvane
