/*
 * Turns clicks and stick movement into new settings, and settings into the text of their rows. In
 * a bound row `HandleInput` works out the new value, and `SetValue` writes it through the binding,
 * reports the change and has `UpdateBinding` read the setting back. The text therefore shows what
 * the setter kept, even if that differs from what was asked. The constructors read the setting
 * too, so a binding must work from the moment its row is made.
 */
#include "engine/ui/options/OptionsMenuItems.h"

#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "engine/core/KelGame.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/buttons/ImageTouchButton.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/util/KelUtil.h"
#include "engine/util/NumberText.h"
#include "math/Convert.h"

namespace Kelvane {
namespace {

/// Between a number and its arrows, in game pixels.
constexpr float kNumberPadding = 10;
constexpr float kPercentStep = 0.1f;
constexpr float kPercentPerSecond = 0.2f;

/// Plays the sound of a change when one of the inputs was clicked.
bool TakeClick(KelInputManager& inputManager, std::initializer_list<std::string_view> names) {
  // The search ends at the first name that was clicked, and the sound plays once however many
  // there were.
  const bool clicked = std::ranges::any_of(
      names, [&](std::string_view name) { return inputManager.WasClicked(name); });
  if (clicked) KelGame::Instance->PlaySound("MenuSelect");
  return clicked;
}

/// -1, 1, or 0 when neither arrow was clicked.
int TakeArrowStep(KelInputManager& inputManager) {
  // Left wins when both directions were clicked. "Left" and "Right" are the names of the buttons
  // from `AddArrows`, so arrows and menu input take the same path.
  if (TakeClick(inputManager, {"MenuLeft", "Left"})) return -1;
  return TakeClick(inputManager, {"MenuRight", "Right"}) ? 1 : 0;
}

// Needs the shared font, which the base constructor has filled by the time a row's own constructor
// measures anything.
float MeasureWidth(std::string_view text) {
  float width = 0;
  float height = 0;
  OptionsMenuItem::Font->MeasureString(text, KelUI::DefaultScale, width, height);
  return width;
}

// The button has the same name with or without an image, so the input code need not know which was
// made.
UIElementPtr MakeArrow(const char* name, const char* imageName, const char* fallbackText) {
  if (auto image = KelGame::Instance->GetImage(imageName)) {
    return std::make_shared<ImageTouchButton>(name, std::move(image));
  }
  return std::make_shared<TextTouchButton>(name, fallbackText);
}

void AddArrows(HorizontalStack& valueStack) {
  // The value text is already in the stack, so one arrow goes before it and the other after it.
  valueStack.Insert(0, MakeArrow("Left", "ArrowLeft", "Down"));
  valueStack.Add(MakeArrow("Right", "ArrowRight", "Up"))->HorizontalAlignment =
      EHorizontalAlignment::Right;
}

}  // namespace

ActionOptionsMenuItem::ActionOptionsMenuItem(const std::string& text, std::function<void()> action)
    : OptionsMenuItem(text, true), action(std::move(action)) {
  GetValueText().SetText("...");
}

void ActionOptionsMenuItem::HandleInput(KelInputManager& inputManager) {
  OptionsMenuItem::HandleInput(inputManager);
  if (inputManager.WasClicked("MenuSelect") && action) action();
}

BooleanOptionsMenuItem::BooleanOptionsMenuItem(const std::string& name, OptionBinding<bool> binding,
                                               std::string text1, std::string text2, bool invert)
    : ObjectPropertyOptionsMenuItem(name, std::move(binding), true),
      text1(std::move(text1)),
      text2(std::move(text2)),
      invert(invert) {
  // The members are measured, because the parameters of the same names have been moved from.
  GetValueText().FitTexts({this->text1, this->text2});
  BooleanOptionsMenuItem::UpdateBinding();
}

void BooleanOptionsMenuItem::HandleInput(KelInputManager& inputManager) {
  OptionsMenuItem::HandleInput(inputManager);
  if (TakeClick(inputManager, {"MenuLeft", "MenuRight", "MenuSelect"})) SetValue(!GetValue());
}

void BooleanOptionsMenuItem::UpdateBinding() {
  OptionsMenuItem::UpdateBinding();
  // False with `invert` false gives `text1`, and so does true with `invert` true. The two mixed
  // cases give `text2`.
  GetValueText().SetText(GetValue() == invert ? text1 : text2);
}

EnumerationOptionsMenuItem::EnumerationOptionsMenuItem(const std::string& name,
                                                       OptionBinding<int> binding,
                                                       std::vector<std::string> values)
    : ObjectPropertyOptionsMenuItem(name, std::move(binding), true), values(std::move(values)) {
  GetValueText().FitTexts(this->values);
  EnumerationOptionsMenuItem::UpdateBinding();
}

void EnumerationOptionsMenuItem::HandleInput(KelInputManager& inputManager) {
  OptionsMenuItem::HandleInput(inputManager);
  // This is at least 1: with an empty list, the constructor's `UpdateBinding` throws for every
  // value.
  const int count = static_cast<int>(values.size());
  if (TakeClick(inputManager, {"MenuRight", "MenuSelect"})) {
    SetValue(KelUtil::Mod(GetValue() + 1, count));
  } else if (TakeClick(inputManager, {"MenuLeft"})) {
    // Going left from the first of three names gives -1, which `%` would leave at -1, a value
    // without a name. `KelUtil::Mod` is there to wrap it to 2.
    SetValue(KelUtil::Mod(GetValue() - 1, count));
  }
}

void EnumerationOptionsMenuItem::UpdateBinding() {
  OptionsMenuItem::UpdateBinding();
  const int value = GetValue();
  if (value < 0 || value >= std::ssize(values)) {
    throw std::out_of_range(fmt::format("The option has no name for the value {}", value));
  }
  GetValueText().SetText(values[value]);
}

IntegerOptionsMenuItem::IntegerOptionsMenuItem(const std::string& name, OptionBinding<int> binding)
    : ObjectPropertyOptionsMenuItem(name, std::move(binding), false) {
  // Goes through the setter so that the column gets its width as well.
  SetMaxValue(10);
  GetValueText().HorizontalPadding = kNumberPadding;
  AddArrows(*valueStack);
  IntegerOptionsMenuItem::UpdateBinding();
}

// Leaves the setting alone, even when it is above the new maximum. The next arrow step brings it
// into range: 15 with a maximum of 10 becomes 10, whichever arrow was clicked.
void IntegerOptionsMenuItem::SetMaxValue(int value) {
  maxValue = value;
  GetValueText().Width = MeasureWidth(NumberText::Write(value)) * 1.5f;
}

void IntegerOptionsMenuItem::HandleInput(KelInputManager& inputManager) {
  OptionsMenuItem::HandleInput(inputManager);
  // The step is a `long long` so that adding it to a setting at the limit of `int` cannot overflow
  // before the clamp.
  if (const long long step = TakeArrowStep(inputManager)) {
    SetValue(static_cast<int>(KelUtil::Clamp(GetValue() + step, MinValue, maxValue)));
  }
}

void IntegerOptionsMenuItem::UpdateBinding() {
  OptionsMenuItem::UpdateBinding();
  GetValueText().SetText(NumberText::Write(GetValue()));
}

PercentOptionsMenuItem::PercentOptionsMenuItem(const std::string& name,
                                               OptionBinding<float> binding)
    : ObjectPropertyOptionsMenuItem(name, std::move(binding), false) {
  GetValueText().HorizontalPadding = kNumberPadding;
  GetValueText().Width = MeasureWidth("100%") * 1.2f * KelUI::DefaultScale;
  // Without touch the row has no arrows of its own, and is changed by input such as "MenuLeft" or
  // by the sticks.
  if (KelGame::SupportsTouch) AddArrows(*valueStack);
  PercentOptionsMenuItem::UpdateBinding();
}

void PercentOptionsMenuItem::HandleInput(KelInputManager& inputManager) {
  OptionsMenuItem::HandleInput(inputManager);
  const auto changeBy = [this](float change) {
    SetValue(KelUtil::Clamp(GetValue() + change, MinValue, MaxValue));
  };
  if (IsContinuous) {
    const float tilt =
        inputManager.GetAxis("MoveLeftRight") + inputManager.GetAxis("LookLeftRight");
    // The elapsed time makes the speed independent of the frame rate: a total tilt of 0.5 held for
    // 2 seconds moves the value by 0.2. The setter and `ValueChangedAction` run on each call while
    // there is a tilt, and no sound is played.
    if (tilt != 0) changeBy(tilt * KelGame::Instance->GetSecondsElapsed() * kPercentPerSecond);
  } else if (const int step = TakeArrowStep(inputManager)) {
    changeBy(static_cast<float>(step) * kPercentStep);
  }
}

void PercentOptionsMenuItem::UpdateBinding() {
  OptionsMenuItem::UpdateBinding();
  // Rounded because repeated steps of a tenth are not exact in binary: 0.699999 shows as 70%, not
  // 69%.
  GetValueText().SetText(NumberText::Write(RoundToInt(GetValue() * 100)) + "%");
}

}  // namespace Kelvane
