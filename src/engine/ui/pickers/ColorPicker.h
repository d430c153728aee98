#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/ui/layout/Stacks.h"
#include "engine/ui/layout/UIElementWrapper.h"

namespace Kelvane {

class ColorRamp;
class LeftRightValueEditor;

/// Edits one colour through a square of saturation and brightness, a hue bar, three number editors
/// or typed text. Show it as a popup of the current `PopupGameState`.
class ColorPicker : public VerticalStack {
 public:
  /// `size` is the side of the square in game pixels.
  explicit ColorPicker(int size);

  /// The colour that "Select" would hand on.
  KelColor GetColor() const { return currentColorDisplay->BackgroundColor; }
  /// The alpha is kept until the user changes the colour other than by typing.
  void SetColor(KelColor color);
  /// Reads "RRGGBB", or three decimal numbers with anything between them. Other text changes
  /// nothing.
  void SetColor(std::string_view colorString);

  /// In degrees, from 0 to 359.9.
  void SetHue(float value) { SetComponent(hue, value); }
  /// Both from 0 to 1.
  void SetSaturation(float value) { SetComponent(saturation, value); }
  void SetBrightness(float value) { SetComponent(brightness, value); }
  /// Makes the colour from its hue, saturation and brightness.
  void UpdateRGB();

  /// Asks for the colour on the keyboard.
  void EnterRGB();
  void Close();
  /// The two hex digits at `offset`, or 0 if there are none.
  static std::uint8_t GetByteFromHex(std::string_view str, std::size_t offset);

  void HandleInput(KelInputManager& inputManager) override;

  /// Receives the colour on "Select", before the popup closes.
  std::function<void(KelColor color)> FinishAction;

 private:
  UIElementPtr BuildSquare();
  UIElementPtr BuildHueBar();
  UIElementPtr BuildEditors();
  UIElementPtr BuildBottomRow();
  void SetComponent(float& component, float value);
  void PlaceCursors();
  void ShowColor(KelColor color);
  void ExplainEnterRGB();
  std::shared_ptr<ColorPicker> Self();

  const int size;
  float hue = 359;
  float saturation = 1;
  float brightness = 1;
  /// The square's layer that is tinted with the pure hue.
  std::shared_ptr<ColorRamp> colorRamp;
  /// The swatch.
  UIElementPtr currentColorDisplay;
  std::shared_ptr<UIElementWrapper> svCursorWrapper;
  std::shared_ptr<UIElementWrapper> hueCursorWrapper;
  std::shared_ptr<LeftRightValueEditor> redValue;
  std::shared_ptr<LeftRightValueEditor> greenValue;
  std::shared_ptr<LeftRightValueEditor> blueValue;
};

}  // namespace Kelvane
