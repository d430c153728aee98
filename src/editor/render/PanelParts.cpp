/*
 * Holds the parts that render mode's panels share: a unit of length, a clickable colour swatch, a
 * common panel style and the way to the colour picker. A swatch only shows a colour and reports
 * clicks; its owner opens the picker and calls Show with the result.
 */
#include "editor/render/PanelParts.h"

#include "editor/context/Prompts.h"
#include "editor/screen/Ravadove.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/layout/Stacks.h"
#include "engine/ui/pickers/ColorPicker.h"
#include "engine/ui/widgets/NinePatch.h"
#include "engine/ui/widgets/TextBlock.h"

namespace Carvex {

float Units(float count) { return count * KelUI::DefaultScale; }

ColorSwatch::ColorSwatch(const std::string& caption, std::function<void()> clicked)
    : Row(std::make_shared<HorizontalStack>()), Display(std::make_shared<UIElement>()) {
  Row->ChildSpacing = Units(4);
  Row->HorizontalAlignment = EHorizontalAlignment::Stretch;
  Row->Add<TextBlock>(caption)->VerticalAlignment = EVerticalAlignment::Center;

  const auto frame = Row->Add<NinePatch>(KelUI::DefaultUnpressedNinePatch);
  frame->HorizontalAlignment = EHorizontalAlignment::Right;
  frame->Greedy = true;
  frame->Width = frame->Height = Units(16);
  // The callback takes no sender, so a small wrapper drops the one the click passes.
  frame->ClickAction = [clicked = std::move(clicked)](UIElement&) { clicked(); };

  const auto inset = frame->MakeChild<UIElementWrapper>(Display);
  inset->AlignStretch();
  // The frame is 16 units wide, and 2 on each side leave at most 12 for the colour.
  inset->SetPadding(Units(2), Units(2));
  Display->AlignStretch();
}

void ColorSwatch::Show(KelColor color) { Display->BackgroundColor = color; }

void StylePanel(StackBase& panel) {
  panel.MatchParentHorizontalAlignment = true;
  panel.VerticalPadding = Units(6);
  panel.AbsorbAllInput = true;
  panel.ChildSpacing = Units(2);
}

void PickColor(PopupGameState& screen, KelColor color, std::function<void(KelColor)> finish) {
  PlaySelectSound();
  // The picker is shared, so its colour and finish action are both replaced before it is shown;
  // otherwise it would still serve its last user.
  const std::shared_ptr<ColorPicker>& picker = Ravadove::Instance->GetColorPicker();
  picker->SetColor(color);
  picker->FinishAction = std::move(finish);
  screen.ShowPopupWithOutline(picker);
}

}  // namespace Carvex
