/*
 * Collects text in one buffer and draws it through a 2D scene at whole-pixel positions. Changes to
 * the text, font or scale end in `UpdateSize`, so the size follows without a separate call;
 * `Clear` sets it to 0 directly.
 */
#include "engine/toolkit2d/scene/KelText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/KelGame.h"
#include "engine/core/scene/KelScene2D.h"
#include "engine/draw/KelFont.h"
#include "engine/util/KelUtil.h"
#include "engine/util/Utf8.h"

namespace Kelvane {

// Without a game the font stays null, and nothing is measured until `SetFont` supplies one.
KelText::KelText() : font(KelGame::Instance ? KelGame::Instance->DefaultFont : nullptr) {}

KelText::KelText(std::string_view value) : KelText() { Append(value); }

void KelText::SetText(std::string_view value) {
  text.clear();
  Append(value);
}

// Counts characters, not bytes: "é" as a single code point takes two bytes in UTF-8 and counts as
// 1.
int KelText::GetLength() const { return Utf8::Length(text); }

void KelText::SetFont(std::shared_ptr<KelFont> value) {
  font = std::move(value);
  UpdateSize();
}

void KelText::SetScale(float value) {
  scale = value;
  UpdateSize();
}

void KelText::Clear() {
  text.clear();
  Width = 0;
  Height = 0;
}

void KelText::Append(std::string_view value) {
  text += value;
  UpdateSize();
}

void KelText::Append(char c) {
  text += c;
  UpdateSize();
}

void KelText::Append(int number, int minDigits) {
  KelUtil::AppendNumber(text, number, minDigits);
  UpdateSize();
}

void KelText::Append(float number, int sigDigits) {
  char digits[64];
  // A `sigDigits` of 12 becomes 9, and -1 becomes 0. The longest result, a negative float with 39
  // digits before the point and 9 after it, takes 50 of the 64 characters.
  const int precision = std::clamp(sigDigits, 0, 9);
  const auto written = std::to_chars(std::begin(digits), std::end(digits), number,
                                     std::chars_format::fixed, precision);
  // Only a number beyond the buffer fails, and then the shortest form serves.
  const auto end = written.ec == std::errc()
                       ? written.ptr
                       : std::to_chars(std::begin(digits), std::end(digits), number).ptr;
  text.append(digits, end);
  UpdateSize();
}

void KelText::UpdateSize() {
  if (font) font->MeasureString(text, scale, Width, Height);
}

void KelText::Draw() {
  if (!Visible) return;
  KelScene2D* scene = GetScene2D();
  if (!scene) throw std::logic_error("A text needs a 2D scene to draw in");
  if (!font) throw std::logic_error("A text needs a font to draw with");
  float x = std::trunc(X);
  float y = std::trunc(Y);
  if (DrawAbsolute) {
    // Position and camera are cut separately: 3.6 and 2.6 give 5, not 6. The text so keeps a
    // constant distance from the camera's whole pixel while the camera moves by fractions.
    x += std::trunc(scene->CameraX);
    y += std::trunc(scene->CameraY);
  }
  scene->DrawText(text, *font, x, y, Depth, color, scale);
}

}  // namespace Kelvane
