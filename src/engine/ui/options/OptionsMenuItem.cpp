/*
 * Builds a row of settings from a name and a stack that holds the value, to which derived rows can
 * add controls. The value hides whether it is plain text or a touch button, so rows work with its
 * text alone. Font and colours are shared by the rows through static members, and are read while a
 * row is being made.
 */
#include "engine/ui/options/OptionsMenuItem.h"

#include <algorithm>

#include "engine/core/KelGame.h"
#include "engine/core/ResetHook.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/widgets/TextBlock.h"

namespace Kelvane {
namespace {

// Puts the shared style back to its defaults. Without a font, the next row takes the game's
// default font again.
const ResetHook resetStyle([] {
  OptionsMenuItem::ItemHighlightColor = KelColor::Yellow;
  OptionsMenuItem::TextColor = KelColor::White;
  OptionsMenuItem::Font.reset();
});

// Needs the game instance to exist, unless a font has been set before.
const std::shared_ptr<KelFont>& GetRowFont() {
  if (!OptionsMenuItem::Font) OptionsMenuItem::Font = KelGame::Instance->DefaultFont;
  return OptionsMenuItem::Font;
}

std::shared_ptr<TextBlock> MakeRowText(const std::string& text) {
  auto block = std::make_shared<TextBlock>(text);
  block->SetFont(GetRowFont());
  block->TextColor = OptionsMenuItem::TextColor;
  return block;
}

}  // namespace

OptionsMenuValueText::OptionsMenuValueText(bool isTouchable) {
  HorizontalAlignment = EHorizontalAlignment::Stretch;
  if (KelGame::SupportsTouch && isTouchable) {
    button = MakeChild<TextTouchButton>("MenuSelect", "");
    button->SetFont(GetRowFont());
    button->SetTextColor(OptionsMenuItem::TextColor);
  } else {
    textBlock = MakeRowText("");
    SetChild(textBlock);
  }
  child->AlignCenter();
}

std::string OptionsMenuValueText::GetText() const {
  return button ? button->GetText() : textBlock->GetText();
}

void OptionsMenuValueText::SetText(const std::string& text) {
  if (button) {
    button->SetText(text);
  } else {
    textBlock->SetText(text);
  }
}

// Measures by showing each text in turn, with any width from an earlier call cleared, and then
// puts the original text back. An empty list leaves the width at 0.
void OptionsMenuValueText::FitTexts(const std::vector<std::string>& texts) {
  const std::string shown = GetText();
  child->Width = 0;
  float widest = 0;
  for (const std::string& text : texts) {
    SetText(text);
    widest = std::max(widest, child->GetSize().X);
  }
  child->Width = widest;
  SetText(shown);
}

OptionsMenuItem::OptionsMenuItem(const std::string& name, bool isTouchable)
    : valueStack(std::make_shared<HorizontalStack>()) {
  const auto pixel = static_cast<float>(KelGame::PixelScale);
  HorizontalAlignment = EHorizontalAlignment::Stretch;
  ChildSpacing = 10 * pixel;
  VerticalPadding = pixel;

  nameTextBlock = Add(MakeRowText(name));
  nameTextBlock->VerticalAlignment = EVerticalAlignment::Center;

  Add(valueStack);
  valueStack->SetAlignment(EHorizontalAlignment::Right, EVerticalAlignment::Center);
  valueStack->Greedy = true;
  valueText = valueStack->Add<OptionsMenuValueText>(isTouchable);
  valueText->AlignCenter();
}

void OptionsMenuItem::SetSelected(bool selected) {
  if (!KelGame::IsTouchOnly) nameTextBlock->TextColor = selected ? ItemHighlightColor : TextColor;
}

// Only asks for a new layout. Derived rows call this and then set their own text.
void OptionsMenuItem::UpdateBinding() { KelUI::GetMain().SetNeedLayoutUpdate(); }

void OptionsMenuItem::ValueChanged() {
  // Calls a copy, so that the action may replace or clear `ValueChangedAction` while it runs.
  if (const auto action = ValueChangedAction) action();
}

}  // namespace Kelvane
