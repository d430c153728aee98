/*
 * Gives a bordered button a TextBlock child and passes caption, font, colour and padding through
 * to it, so the button keeps no copies that could disagree. TextToggleButton adds a pair of
 * captions and puts one of them into that child through SetText.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/buttons/BorderedTouchButton.h"
#include "engine/ui/widgets/LazyDefault.h"
#include "engine/ui/widgets/TextBlock.h"

namespace Kelvane {

/// A framed button with a centred caption.
class TextTouchButton : public BorderedTouchButton {
 public:
  // The constructor reads these defaults, so changing one leaves existing buttons as they are.
  static LazyDefault<float> DefaultTextHorizontalPadding;
  static LazyDefault<float> DefaultTextVerticalPadding;
  static LazyDefault<KelColor> DefaultTextColor;

  /// The name is the caption too.
  explicit TextTouchButton(const std::string& name) : TextTouchButton(name, name) {}
  TextTouchButton(std::string name, std::string text);

  const std::string& GetText() const { return textBlock->GetText(); }
  void SetText(std::string value) { textBlock->SetText(std::move(value)); }
  const std::optional<std::string>& GetSizeToText() const { return textBlock->GetSizeToText(); }
  void SetSizeToText(std::optional<std::string> sample) {
    textBlock->SetSizeToText(std::move(sample));
  }
  const std::shared_ptr<KelFont>& GetFont() const { return textBlock->GetFont(); }
  void SetFont(std::shared_ptr<KelFont> value) { textBlock->SetFont(std::move(value)); }
  KelColor GetTextColor() const { return textBlock->TextColor; }
  void SetTextColor(KelColor value) { textBlock->TextColor = value; }
  float GetTextHorizontalPadding() const { return textBlock->HorizontalPadding; }
  void SetTextHorizontalPadding(float value) { textBlock->HorizontalPadding = value; }
  float GetTextVerticalPadding() const { return textBlock->VerticalPadding; }
  void SetTextVerticalPadding(float value) { textBlock->VerticalPadding = value; }

 protected:
  std::shared_ptr<TextBlock> textBlock;
};

/// A toggle button whose caption tells its state.
class TextToggleButton : public TextTouchButton {
 public:
  TextToggleButton(std::string name, std::string onText, std::string offText);

  // Not called after SetPressed with suppressChange, so the caption then stays as it was.
  void PressedChanged() override;

 private:
  // A caption given through SetText lasts only until the next change of state, when one of this
  // pair replaces it.
  std::string onText;
  std::string offText;
};

}  // namespace Kelvane
