/*
 * Builds a framed button whose row holds an optional input glyph and a caption, and recolours that
 * caption to show a highlight.
 */
#include "engine/ui/buttons/DialogButton.h"

#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/layout/Stacks.h"
#include "engine/ui/widgets/ImageElement.h"

namespace Kelvane {

DialogButton::DialogButton(std::string buttonName, std::string displayText)
    : BorderedTouchButton(std::move(buttonName)) {
  // The row spans the button: one stretched wider than its caption shows it at its left.
  const auto row = MakeChild<HorizontalStack>();
  row->SetAlignment(EHorizontalAlignment::Stretch, EVerticalAlignment::Center);
  row->SetPadding(TextTouchButton::DefaultTextHorizontalPadding,
                  TextTouchButton::DefaultTextVerticalPadding);

  // The button's name doubles as the key of the glyph. It is read from the member because the
  // parameter has been moved from; without a glyph the caption stands alone.
  if (auto glyph = KelInputManager::Instance->GetInputImage(Name)) {
    row->Add<ImageElement>(std::move(glyph))->VerticalAlignment = EVerticalAlignment::Top;
  }
  displayTextBlock = row->Add<TextBlock>(std::move(displayText));
  displayTextBlock->VerticalAlignment = EVerticalAlignment::Top;
  displayTextBlock->HorizontalPadding = KelUI::DefaultScale * 5;
  // Gives the caption its normal colour, and must follow the creation of the text block it writes
  // to.
  SetHighlighted(false);
}

void DialogButton::SetHighlighted(bool highlighted) {
  displayTextBlock->TextColor =
      highlighted ? KelColor::Yellow : TextTouchButton::DefaultTextColor.Get();
}

}  // namespace Kelvane
