#include "engine/ui/buttons/DialogButton.h"

#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/layout/Stacks.h"
#include "engine/ui/widgets/ImageElement.h"

namespace Kelvane {

DialogButton::DialogButton(std::string buttonName, std::string displayText)
    : BorderedTouchButton(std::move(buttonName)) {
  // Centred, so that a button stretched wider than its caption keeps it in the middle.
  const auto row = MakeChild<HorizontalStack>();
  row->SetAlignment(EHorizontalAlignment::Center, EVerticalAlignment::Center);
  row->SetPadding(TextTouchButton::DefaultTextHorizontalPadding,
                  TextTouchButton::DefaultTextVerticalPadding);

  if (auto glyph = KelInputManager::Instance->GetInputImage(Name)) {
    row->Add<ImageElement>(std::move(glyph));
  }
  displayTextBlock = row->Add<TextBlock>(std::move(displayText));
  displayTextBlock->HorizontalPadding = KelUI::DefaultScale * 5;
  SetHighlighted(false);
}

void DialogButton::SetHighlighted(bool highlighted) {
  displayTextBlock->TextColor =
      highlighted ? KelColor::Yellow : TextTouchButton::DefaultTextColor.Get();
}

}  // namespace Kelvane
