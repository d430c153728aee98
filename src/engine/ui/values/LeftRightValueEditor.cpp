#include "engine/ui/values/LeftRightValueEditor.h"

#include <fmt/core.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/KelGame.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/buttons/ImageTouchButton.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/widgets/TextBlock.h"
#include "engine/util/KelUtil.h"
#include "engine/util/NumberText.h"
#include "engine/util/Text.h"

namespace Kelvane {
namespace {

constexpr float kLeftRepeatDelay = 0.4f;
constexpr float kRightRepeatDelay = 0.5f;

UIElementPtr MakeLabel(const std::string& text) {
  auto label = std::make_shared<TextBlock>(text);
  label->AlignCenter();
  return label;
}

double CountThousandths(float value) { return std::nearbyint(static_cast<double>(value * 1000)); }

/// Reads typed text as a float parser does: a number beyond the range of a float is infinite, and
/// one too small to tell from zero is zero. "nan" is no value and gives nothing, as any text that
/// is no number does.
std::optional<float> ReadTypedNumber(std::string_view text) {
  if (const auto value = NumberText::TryParseFloat(text)) {
    if (std::isnan(*value)) return std::nullopt;
    return value;
  }
  // Only a well-formed number that is out of range goes on.
  text = Text::Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  float unused = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, unused);
  if (error != std::errc::result_out_of_range || stop != end) return std::nullopt;
  // The C library tells which way: an infinity past the largest float, or all but zero below the
  // smallest. Its "C" locale reads the point as a point wherever the user is.
  static const locale_t plainLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  const float read = strtof_l(std::string(text).c_str(), nullptr, plainLocale);
  return std::isinf(read) ? read : 0.0F;
}

}  // namespace

LeftRightValueEditor::LeftRightValueEditor(const std::string& label)
    : LeftRightValueEditor(MakeLabel(label)) {}

LeftRightValueEditor::LeftRightValueEditor(UIElementPtr label) {
  const float unit = KelUI::DefaultScale;
  left = Add<ImageTouchButton>("ArrowLeft");
  left->VerticalAlignment = EVerticalAlignment::Center;

  // The negative lengths take up the blank rows of the font.
  wrapper = Add<VerticalStack>();
  wrapper->AlignCenter();
  wrapper->Greedy = true;
  wrapper->SetPadding(5 * unit, -unit);
  wrapper->ChildSpacing = -2 * unit;
  if (label) wrapper->Add(std::move(label));
  valueWrapper = wrapper->Add<UIElementWrapper>();
  valueWrapper->AlignCenter();
  valueText = valueWrapper->MakeChild<TextBlock>(LeftRightValueEditor::GetValueText());
  valueText->AlignCenter();
  valueText->TextColor = KelColor::Yellow;

  right = Add<ImageTouchButton>("ArrowRight");
  right->SetAlignment(EHorizontalAlignment::Right, EVerticalAlignment::Center);
}

void LeftRightValueEditor::SetValue(float newValue) {
  if (std::isnan(newValue)) return;
  value = KelUtil::Clamp(static_cast<float>(CountThousandths(newValue) / 1000), MinValue, MaxValue);
  UpdateText();
}

std::string LeftRightValueEditor::GetValueText() const {
  // Halves go away from zero, and adding 0 turns a negative zero into a plain one.
  if (IntAlign) return fmt::format("{:.0f}", std::round(value) + 0);
  return fmt::format("{:.2f}", std::round(CountThousandths(value) / 10) / 100 + 0);
}

void LeftRightValueEditor::UpdateText() {
  if (isEditable) {
    valueTouchButton->SetText(GetValueText());
  } else {
    valueText->SetText(GetValueText());
  }
  wrapper->UpdateContentLayout();
  ContentsChanged();
  if (const auto action = UpdateAction) action(value);
}

void LeftRightValueEditor::SetIsEditable(bool editable) {
  if (std::exchange(isEditable, editable) == editable) return;
  if (!editable) {
    valueText = valueWrapper->MakeChild<TextBlock>(valueTouchButton->GetText());
  } else {
    valueTouchButton = valueWrapper->MakeChild<TextTouchButton>("Blah", valueText->GetText());
    valueTouchButton->ReleaseAction = [this] { EditValue(); };
  }
  wrapper->UpdateContentLayout();
}

void LeftRightValueEditor::EditValue() {
  const auto self = std::static_pointer_cast<LeftRightValueEditor>(shared_from_this());
  KelGame::Instance->GetKeyboardInput(
      "New value:",
      fmt::format("Please enter a value between {} and {}", NumberText::WriteSignificant(MinValue),
                  NumberText::WriteSignificant(MaxValue)),
      GetValueText(),
      [self](const std::string& text, const std::any&) { self->SetTypedValue(text); });
}

void LeftRightValueEditor::SetTypedValue(const std::string& text) {
  const std::optional<float> typed = ReadTypedNumber(text);
  if (!typed) return;
  // The owner of a whole number must get the one that is shown.
  SetValue(IntAlign ? std::round(*typed) : *typed);
  KelUI::GetMain().SetNeedLayoutUpdate();
}

void LeftRightValueEditor::Update(float secondsElapsed) {
  if (left->Pressed) {
    HoldArrow(kLeftRepeatDelay, &LeftRightValueEditor::StepDown);
  } else if (right->Pressed) {
    HoldArrow(kRightRepeatDelay, &LeftRightValueEditor::StepUp);
  } else {
    pressedSeconds = 0;
  }
  HorizontalStack::Update(secondsElapsed);
}

void LeftRightValueEditor::HoldArrow(float repeatDelay, void (LeftRightValueEditor::*step)()) {
  dirty = true;
  const bool justPressed = pressedSeconds == 0;
  if (justPressed) KelGame::Instance->PlaySound("MenuSelect");
  if (justPressed || pressedSeconds > repeatDelay) (this->*step)();
  pressedSeconds += KelGame::Instance->GetSecondsElapsed();
  UpdateText();
}

void LeftRightValueEditor::StepDown() {
  if (IntAlign) {
    value -= 1;
  } else {
    SetValue(value - ClickIncrement);
  }
  if (value < MinValue) value = WrapAround ? value + (MaxValue - MinValue) : MinValue;
}

void LeftRightValueEditor::StepUp() {
  value += IntAlign ? 1 : ClickIncrement;
  if (value > MaxValue) value = WrapAround ? value - (MaxValue - MinValue) : MaxValue;
}

}  // namespace Kelvane
