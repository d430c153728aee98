#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/draw/UIElement.h"

namespace Kelvane {

class KelFont;

/// A text, by default in the game's font at the UI's scale. Throws `std::logic_error` when there
/// is no font to measure with.
class TextBlock : public UIElement {
 public:
  explicit TextBlock(std::string text = {});

  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  /// The text itself, for editing in place. These two do not measure it.
  std::string& GetStringBuilder() { return text; }
  void SetStringBuilder(std::string value) { text = std::move(value); }

  /// A sample whose size, at the UI's scale, stands in for the text's.
  const std::optional<std::string>& GetSizeToText() const { return sizeToText; }
  void SetSizeToText(std::optional<std::string> sample);

  const std::shared_ptr<KelFont>& GetFont() const { return font; }
  /// Null is the game's default font.
  void SetFont(std::shared_ptr<KelFont> value);
  float GetFontScale() const { return fontScale; }
  void SetFontScale(float value);
  void CalculateTextSize();

  /// The text is wrapped to the content's width when it is next drawn, and whenever that changes.
  void SetWrappedText(std::string value);
  void SetWrappedText(std::string value, float wrapWidth);
  void WrapText() { WrapText(ContentLayout.Width); }
  /// Breaks lines at spaces, and inside a word that is too long.
  void WrapText(float wrapWidth);

  void UpdateContentLayout() override;
  Vector2 GetContentSize() override { return textSize; }
  void DrawContents() override;

  KelColor TextColor;

 private:
  Vector2 Measure(std::string_view sample, float scale) const;

  std::string text;
  std::optional<std::string> sizeToText;
  Vector2 textSize;
  std::shared_ptr<KelFont> font;
  float fontScale;
  std::string textToWrap;
  bool needWrap = false;
  float wrappedWidth = 0;
};

}  // namespace Kelvane
