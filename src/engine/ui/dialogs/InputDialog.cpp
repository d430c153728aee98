/*
 * Builds a framed dialog as a column: a stretched wrapper for the contents, then a centred row of
 * buttons. Popup is the same dialog with a text in the wrapper.
 */
#include "engine/ui/dialogs/InputDialog.h"

#include "engine/core/KelGame.h"
#include "engine/ui/dialogs/PopupStyle.h"
#include "engine/ui/widgets/TextBlock.h"

namespace Kelvane {

LazyDefault<float> InputDialog::DefaultButtonSpacing([] { return 2.0f * KelGame::PixelScale; });

InputDialog::InputDialog(std::shared_ptr<KelImage> ninePatchImage, UIElementPtr contents,
                         std::vector<DialogInput> inputs)
    : NinePatch(std::move(ninePatchImage)), stack(MakeChild<VerticalStack>()) {
  AlignCenter();
  stack->AlignStretch();
  const auto state = KelGame::Instance->GetCurrentGameState();
  // The cast gives null for a state without a PopupStyle, and when there is no state; the paddings
  // then stay as they were.
  if (const auto* style = dynamic_cast<const PopupStyle*>(state.get())) {
    SetContentsHorizontalPadding(style->PopupHorizontalPadding);
    SetContentsVerticalPadding(style->PopupVerticalPadding);
  }

  // Added before the buttons, which puts the contents above them. It is made even for null
  // contents, so that SetContents has a place to fill later.
  wrapper = stack->Add<UIElementWrapper>(std::move(contents));
  wrapper->AlignStretch();

  const auto row = std::make_shared<HorizontalStack>();
  row->HorizontalAlignment = EHorizontalAlignment::Center;
  row->ChildSpacing = DefaultButtonSpacing;
  inputStack =
      stack->Add<DialogInputStack>(row, KelGame::UseDirectionalInputInDialogs, std::move(inputs));
  inputStack->SetAlignment(EHorizontalAlignment::Center, EVerticalAlignment::Bottom);
}

void InputDialog::Exit() { inputStack->Exit(); }

Popup::Popup(std::string bodyText, std::vector<DialogInput> inputs)
    : InputDialog(KelGame::Instance->GetImage("PopupOutlineNinePatch"),
                  std::make_shared<TextBlock>(std::move(bodyText)), std::move(inputs)) {}

}  // namespace Kelvane
