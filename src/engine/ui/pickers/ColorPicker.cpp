/*
 * Lets the user choose a colour from a square, a hue bar, three number editors or typed text, and
 * hands it to `FinishAction`. Hue, saturation and brightness are the shared state. `SetComponent`
 * changes one of them and refreshes the rest of the display, while a colour from the editors or
 * the keyboard goes through `SetColor`, which replaces all three. The picker must live in a popup
 * of a `PopupGameState`, since closing it and explaining the typed format both go through that
 * state.
 */
#include "engine/ui/pickers/ColorPicker.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/KelGame.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/storage/KelSaveState.h"
#include "engine/ui/buttons/DialogButton.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/layout/Border.h"
#include "engine/ui/layout/Dock.h"
#include "engine/ui/pickers/ColorPickerAreas.h"
#include "engine/ui/pickers/ColorRamp.h"
#include "engine/ui/states/PopupGameState.h"
#include "engine/ui/values/LeftRightValueEditor.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/ui/widgets/TR.h"
#include "engine/util/AppStore.h"
#include "engine/util/NumberText.h"
#include "engine/util/Text.h"
#include "math/Convert.h"

namespace Kelvane {
namespace {

constexpr std::string_view kSkipHelpSetting = "DontShowEnterRGBPopupAgain";
/// The texels across a ramp, where it does not change.
constexpr int kRampBreadth = 16;
constexpr std::size_t kHexDigits = 6;

// Throws rather than returning null, so callers can use the result unchecked.
PopupGameState& GetPopupState() {
  auto* state = dynamic_cast<PopupGameState*>(KelGame::Instance->GetCurrentGameState().get());
  if (!state) throw std::logic_error("A colour picker needs a state that shows popups");
  return *state;
}

enum class RampDirection { Down, Right };

/// `colorAt` is given 1 at the start of the ramp, falling toward 0 at its end.
std::shared_ptr<KelImage> MakeRamp(int length, RampDirection direction,
                                   KelColor (*colorAt)(float)) {
  const bool down = direction == RampDirection::Down;
  const int width = down ? kRampBreadth : length;
  const int height = down ? length : kRampBreadth;
  std::vector<KelColor> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixels are stored row by row. With a length of 4, the steps along the ramp get 1, 0.75,
      // 0.5 and 0.25, so 0 itself is not reached.
      pixels.push_back(colorAt(1 - static_cast<float>(down ? y : x) / static_cast<float>(length)));
    }
  }
  return KelImage::FromColorData(pixels, width, height);
}

std::shared_ptr<Border> MakeWhiteBorder() {
  return std::make_shared<Border>(KelColor::White, Units(1));
}

/// Returns the frame, with `area` and then `overlay`, if any, inside it.
UIElementPtr MakeFrame(UIElementPtr area, UIElementPtr overlay = nullptr) {
  const auto border = MakeWhiteBorder();
  border->AlignStretch();
  const auto dock = border->MakeChild<Dock>();
  dock->SetPadding(Units(1), Units(1));
  dock->Add(std::move(area));
  if (overlay) dock->Add(std::move(overlay));
  return border;
}

// The absolute alignment lets the wrapper's padding serve as the cursor's position, which
// `PlaceCursors` sets.
std::shared_ptr<UIElementWrapper> MakeCursorWrapper(UIElementPtr cursor) {
  auto wrapper = std::make_shared<UIElementWrapper>(std::move(cursor));
  wrapper->SetAlignment(EHorizontalAlignment::Absolute, EVerticalAlignment::Absolute);
  return wrapper;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Accepts exactly six hex digits after trimming and one optional `#`. Separators inside the code
// make it fail.
bool IsHexCode(std::string_view text) {
  text = Text::Trim(text);
  if (text.starts_with('#')) text.remove_prefix(1);
  return text.size() == kHexDigits && std::ranges::all_of(text, IsHexDigit);
}

// Each run of digits counts as a number, whatever stands between: "12, 34/5" becomes "12--34-5",
// which gives 12, 34 and 5 once the empty parts are gone. A minus sign is just another separator,
// so no number is negative.
std::vector<std::string> FindNumbers(std::string text) {
  std::ranges::replace_if(
      text, [](char c) { return !IsDigit(c); }, '-');
  std::vector<std::string> numbers = Text::Split(text, '-');
  std::erase(numbers, "");
  return numbers;
}

// Reads the first three numbers as red, green and blue, and ignores further ones. Anything with
// fewer numbers is tried as a hex code. Returns nothing if neither reading works.
std::optional<KelColor> ParseTypedColor(std::string text, int alpha) {
  // A hex code such as 1A2B3C would pass for three numbers too.
  if (const auto numbers = FindNumbers(text); numbers.size() >= 3 && !IsHexCode(text)) {
    const auto red = NumberText::TryParseInt(numbers[0]);
    const auto green = NumberText::TryParseInt(numbers[1]);
    const auto blue = NumberText::TryParseInt(numbers[2]);
    if (!red || !green || !blue) return std::nullopt;
    return KelColor(*red, *green, *blue, alpha);
  }
  // Separators are dropped here, so "FF-80-00", which holds only two runs of digits, becomes
  // "FF8000" and gives 255, 128 and 0.
  std::erase_if(text, [](char c) { return !IsHexDigit(c); });
  if (text.size() != kHexDigits) return std::nullopt;
  return KelColor(ColorPicker::GetByteFromHex(text, 0), ColorPicker::GetByteFromHex(text, 2),
                  ColorPicker::GetByteFromHex(text, 4), alpha);
}

}  // namespace

ColorPicker::ColorPicker(int size) : size(size) {
  const auto topRow = Add<HorizontalStack>();
  topRow->ChildSpacing = Units(4);
  topRow->Add(BuildSquare());
  topRow->Add(BuildHueBar());
  topRow->Add(BuildEditors());
  AddGap(0, Units(10));
  Add(BuildBottomRow());
  // These two come last, because they write to the editors, the cursors, the ramp and the colour
  // display that the build methods create.
  UpdateRGB();
  PlaceCursors();
}

// Stacks three layers: plain white, a ramp in the current hue that fades out downward, and black
// that fades out to the right. Saturation thus grows upward and brightness to the right, with the
// pure hue in the top right corner. `PlaceCursors` relies on the same axes.
UIElementPtr ColorPicker::BuildSquare() {
  const auto square = std::make_shared<SaturationValuePicker>(*this);
  const auto layers = square->MakeChild<Dock>();
  const auto side = static_cast<float>(size);
  layers->AddGap(side, side)->BackgroundColor = KelColor::White;

  const auto white = [](float alpha) { return KelColor::White.MultiplyAlpha(alpha); };
  const auto black = [](float alpha) { return KelColor::Black.MultiplyAlpha(alpha); };
  colorRamp = layers->Add<ColorRamp>(MakeRamp(size, RampDirection::Down, white), size, size);
  layers->Add<ColorRamp>(MakeRamp(size, RampDirection::Right, black), size, size);
  svCursorWrapper =
      layers->Add(MakeCursorWrapper(std::make_shared<ImageElement>("ColorPickerCursor")));
  return MakeFrame(square);
}

UIElementPtr ColorPicker::BuildHueBar() {
  // Runs from hue 359 at the top down toward 0, the same direction in which `PlaceCursors` moves
  // the hue cursor.
  const auto hues = MakeRamp(size, RampDirection::Down,
                             [](float turn) { return KelColor::FromHSV(turn * 359, 1, 1); });
  const auto cursor = MakeWhiteBorder();
  cursor->Height = Units(3);
  cursor->HorizontalAlignment = EHorizontalAlignment::Stretch;
  hueCursorWrapper = MakeCursorWrapper(cursor);
  return MakeFrame(std::make_shared<HuePicker>(*this, hues, size / 10), hueCursorWrapper);
}

UIElementPtr ColorPicker::BuildEditors() {
  const auto column = std::make_shared<VerticalStack>();
  const auto addEditor = [&](std::string_view label) {
    auto editor = column->Add<LeftRightValueEditor>(TR::T(label));
    editor->IntAlign = true;
    editor->MaxValue = 255;
    editor->HorizontalAlignment = EHorizontalAlignment::Stretch;
    return editor;
  };
  redValue = addEditor("Red");
  greenValue = addEditor("Green");
  blueValue = addEditor("Blue");

  // The first argument is the input name that `HandleInput` checks for, as are "Continue" and
  // "MenuBack" in the bottom row. Both places must change together.
  const auto enter = column->Add<TextTouchButton>("EnterRGB", TR::T("Enter RGB Values"));
  enter->HorizontalAlignment = EHorizontalAlignment::Center;
  enter->VerticalPadding = Units(5);
  return column;
}

UIElementPtr ColorPicker::BuildBottomRow() {
  const auto row = std::make_shared<HorizontalStack>();
  row->HorizontalAlignment = EHorizontalAlignment::Stretch;
  row->ChildSpacing = Units(2);

  const auto margin = row->Add(MakeWhiteBorder())->MakeChild<UIElementWrapper>();
  margin->SetPadding(Units(2), Units(2));
  currentColorDisplay = margin->MakeChild<UIElement>();
  currentColorDisplay->Width = currentColorDisplay->Height = Units(25);

  const auto buttons = row->Add<HorizontalStack>();
  buttons->AlignStretch();
  buttons->ChildSpacing = Units(2);
  buttons->Add<DialogButton>("Continue", TR::T("Select"))->AlignStretch();
  buttons->Add<DialogButton>("MenuBack", TR::T("Cancel"))->AlignStretch();
  return row;
}

void ColorPicker::SetColor(KelColor color) {
  color.GetHSV(hue, saturation, brightness);
  // `GetHSV` gives the hue as a fraction, while the field and `FromHSV` use the scale of `MaxHue`.
  hue *= HuePicker::MaxHue;
  PlaceCursors();
  // Shows the colour as it was given instead of rebuilding it from the three components, so the
  // editors keep the exact numbers entered.
  ShowColor(color);
}

void ColorPicker::SetColor(std::string_view colorString) {
  // The text carries no alpha, so the current one is passed along. Text that cannot be read
  // changes nothing.
  if (const auto color = ParseTypedColor(std::string(colorString), GetColor().A)) SetColor(*color);
}

// `component` has to be this picker's own hue, saturation or brightness, since the refresh below
// reads those fields.
void ColorPicker::SetComponent(float& component, float value) {
  component = value;
  PlaceCursors();
  UpdateRGB();
}

void ColorPicker::UpdateRGB() { ShowColor(KelColor::FromHSV(hue, saturation, brightness)); }

void ColorPicker::PlaceCursors() {
  const auto side = static_cast<float>(size);
  // With a side of 200, a brightness of 1 and a saturation of 0.75 give the point (200, 50). Half
  // the cursor's size is taken off because the padding places its corner, not its centre.
  const Vector2 corner = Vector2(brightness, 1 - saturation) * side -
                         svCursorWrapper->GetChild()->GetContentSize() * 0.5f;
  svCursorWrapper->SetPadding(corner.X, corner.Y);
  // The highest hue is at the top: a quarter of `MaxHue` with a side of 200 gives 150, less the
  // two units.
  hueCursorWrapper->VerticalPadding = (1 - hue / HuePicker::MaxHue) * side - Units(2);
  // Only the hue tints the square, so the ramp gets it at full saturation and brightness.
  colorRamp->Color = KelColor::FromHSV(hue, 1, 1);
  KelUI::GetMain().SetNeedLayoutUpdate();
}

// Leaves hue, saturation and brightness alone, so callers must have set those already.
void ColorPicker::ShowColor(KelColor color) {
  currentColorDisplay->BackgroundColor = color;
  redValue->SetValue(color.R);
  greenValue->SetValue(color.G);
  blueValue->SetValue(color.B);
}

void ColorPicker::HandleInput(KelInputManager& inputManager) {
  // Comes first so that the editors have taken their input before they are asked about changes.
  VerticalStack::HandleInput(inputManager);
  KelGame& game = *KelGame::Instance;

  // Taken in before the buttons, so that "Select" just after an arrow step hands on the colour
  // that the editors show, and the keyboard offers it.
  if (redValue->WasChanged() || greenValue->WasChanged() || blueValue->WasChanged()) {
    SetColor(KelColor(RoundToInt(redValue->GetValue()), RoundToInt(greenValue->GetValue()),
                      RoundToInt(blueValue->GetValue())));
  }

  if (inputManager.WasClicked("Continue")) {
    game.PlaySound("MenuSelect");
    // A copy is called, so the action may replace `FinishAction`. It runs while the popup is still
    // open, and without one the picker simply closes.
    if (const auto action = FinishAction) action(GetColor());
    Close();
  } else if (inputManager.WasClicked("MenuBack")) {
    // Cancelling closes the picker without calling `FinishAction`.
    game.PlaySound("MenuBack");
    Close();
  } else if (inputManager.WasClicked("EnterRGB")) {
    game.PlaySound("MenuSelect");
    // The presence of the key is what counts, not the value stored under it.
    if (KelSaveState::HasKey(kSkipHelpSetting)) {
      EnterRGB();
    } else {
      ExplainEnterRGB();
    }
  }
}

void ColorPicker::ExplainEnterRGB() {
  // Holds a shared pointer, so the picker stays alive for as long as the popup keeps the action.
  const auto enter = [self = Self()] { self->EnterRGB(); };
  const auto enterAndStopExplaining = [enter] {
    // Saved before the keyboard opens, so the choice is kept whatever happens to the typed text.
    KelSaveState::SetBool(kSkipHelpSetting, true);
    KelSaveState::Save();
    enter();
  };
  GetPopupState().ShowPopup(
      TR::T("RGB values should be entered separated by\n  dashes, like this: RRR-GGG-BBB\n\n"
            "You can also use hex values\n  like this: RRGGBB"),
      {{.ButtonName = "Continue", .Text = TR::T("Continue"), .Action = enter},
       {.ButtonName = "DontShowPopupAgain",
        .Text = TR::T("Don't show this again"),
        .Action = enterAndStopExplaining}});
}

void ColorPicker::EnterRGB() {
  const KelColor color = GetColor();
  // On the N3DS the keyboard starts empty. Elsewhere it offers the current colour, such as
  // "255-128-0", in a form that `SetColor` can read back.
  const bool offersText = AppStore::StoreType != EAppStore::N3DS;
  KelGame::Instance->GetKeyboardInput(
      TR::T("Enter RGB values separated by dashes"), "",
      offersText ? fmt::format("{}-{}-{}", color.R, color.G, color.B) : "",
      [self = Self()](const std::string& text, const std::any&) { self->SetColor(text); });
}

void ColorPicker::Close() { GetPopupState().ClosePopup(); }

// Reads two hex digits: "FF8000" at offset 2 gives 128. Text that is too short, or a pair that is
// not all hex digits, gives 0.
std::uint8_t ColorPicker::GetByteFromHex(std::string_view str, std::size_t offset) {
  // The offset is compared first, because the unsigned subtraction would wrap around for one past
  // the end.
  if (offset > str.size() || str.size() - offset < 2) return 0;
  const char* digits = str.data() + offset;
  std::uint8_t value = 0;
  return std::from_chars(digits, digits + 2, value, 16).ptr == digits + 2 ? value : 0;
}

// Works only once a `shared_ptr` owns the picker, so it must not be called from the constructor.
std::shared_ptr<ColorPicker> ColorPicker::Self() {
  return std::static_pointer_cast<ColorPicker>(shared_from_this());
}

}  // namespace Kelvane
