/*
 * Builds a captioned button and its toggling form. The constructor copies the shared defaults into
 * each new button, and the toggle swaps its caption when Pressed flips.
 */
#include "engine/ui/buttons/TextTouchButton.h"

namespace Kelvane {

LazyDefault<float> TextTouchButton::DefaultTextHorizontalPadding([] { return 20.0f; });
LazyDefault<float> TextTouchButton::DefaultTextVerticalPadding([] { return 20.0f; });
LazyDefault<KelColor> TextTouchButton::DefaultTextColor([] { return KelColor::White; });

TextTouchButton::TextTouchButton(std::string name, std::string text)
    : BorderedTouchButton(std::move(name)), textBlock(MakeChild<TextBlock>(std::move(text))) {
  textBlock->SetPadding(DefaultTextHorizontalPadding, DefaultTextVerticalPadding);
  textBlock->AlignCenter();
  textBlock->TextColor = DefaultTextColor;
}

// The base is built first and copies offText, which is moved into its member only afterwards. The
// off caption fits the initial Pressed, which is false.
TextToggleButton::TextToggleButton(std::string name, std::string onText, std::string offText)
    : TextTouchButton(std::move(name), offText),
      onText(std::move(onText)),
      offText(std::move(offText)) {
  IsToggleButton = true;
}

void TextToggleButton::PressedChanged() {
  TextTouchButton::PressedChanged();
  SetText(Pressed ? onText : offText);
}

}  // namespace Kelvane
