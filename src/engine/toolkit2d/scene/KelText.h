#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/scene/Kel2DCollidableObject.h"
#include "engine/util/KelColor.h"

namespace Kelvane {

class KelFont;

/// A line or block of text in a 2D scene. The text lives in one buffer that is cleared and
/// refilled in place, and while a font is set `Width` and `Height` are always its measured size.
class KelText : public Kel2DCollidableObject {
 public:
  /// In the game's default font, when there is a game.
  KelText();
  explicit KelText(std::string_view value);

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  /// In characters.
  int GetLength() const;

  const std::shared_ptr<KelFont>& GetFont() const { return font; }
  /// A null font keeps the last measured size.
  void SetFont(std::shared_ptr<KelFont> value);
  KelColor GetColor() const { return color; }
  void SetColor(KelColor value) { color = value; }
  float GetScale() const { return scale; }
  void SetScale(float value);

  /// Also sets the size to 0.
  void Clear();
  void Append(std::string_view value);
  void Append(char c);
  /// The decimal form, with at least `minDigits` digits after the sign.
  void Append(int number, int minDigits = 0);
  /// Fixed notation with `sigDigits` digits after the "." (0 to 9), rounded to the nearest, and a
  /// leading "-" when negative.
  void Append(float number, int sigDigits);
  /// Fills `{0}`, `{1}`, … from the arguments.
  template <typename... Arguments>
  void AppendFormat(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    fmt::format_to(std::back_inserter(text), format, std::forward<Arguments>(arguments)...);
    UpdateSize();
  }
  /// Measures again, when a font is set.
  void UpdateSize();

  /// Needs a font and a 2D scene.
  void Draw() override;

  float Depth = 0.5f;
  bool Visible = true;
  /// Stays fixed on the screen while the camera moves.
  bool DrawAbsolute = false;

 private:
  std::string text;
  std::shared_ptr<KelFont> font;
  KelColor color = KelColor::White;
  float scale = 1;
};

}  // namespace Kelvane
