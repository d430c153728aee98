#include "engine/ui/widgets/TextBlock.h"

#include <stdexcept>
#include <utility>

#include "engine/core/KelGame.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelUI.h"
#include "engine/util/Utf8.h"

namespace Kelvane {

TextBlock::TextBlock(std::string text)
    : TextColor(KelUI::DefaultTextColor), text(std::move(text)), fontScale(KelUI::DefaultScale) {
  SetFont(nullptr);
}

void TextBlock::SetText(std::string value) {
  text = std::move(value);
  CalculateTextSize();
}

void TextBlock::SetSizeToText(std::optional<std::string> sample) {
  sizeToText = std::move(sample);
  textSize = sizeToText ? Measure(*sizeToText, KelUI::DefaultScale) : Measure(text, fontScale);
}

void TextBlock::SetFont(std::shared_ptr<KelFont> value) {
  if (!value && KelGame::Instance) value = KelGame::Instance->DefaultFont;
  if (!value) throw std::logic_error("The game has no default font to show a text in");
  font = std::move(value);
  CalculateTextSize();
}

void TextBlock::SetFontScale(float value) {
  fontScale = value;
  CalculateTextSize();
}

void TextBlock::CalculateTextSize() {
  if (!sizeToText) textSize = Measure(text, fontScale);
}

Vector2 TextBlock::Measure(std::string_view sample, float scale) const {
  Vector2 size;
  font->MeasureString(sample, scale, size.X, size.Y);
  return size;
}

void TextBlock::SetWrappedText(std::string value) {
  textToWrap = std::move(value);
  needWrap = true;
  textSize = {};
}

void TextBlock::SetWrappedText(std::string value, float wrapWidth) {
  SetWrappedText(std::move(value));
  WrapText(wrapWidth);
}

void TextBlock::WrapText(float wrapWidth) {
  wrappedWidth = wrapWidth;
  needWrap = false;

  std::string wrapped;
  std::string line;
  // The byte offset of the line's last space. One at the very start is no place to break.
  std::size_t breakAt = 0;
  const auto endLine = [&](std::size_t length, std::size_t restStart) {
    wrapped.append(line, 0, length).push_back('\n');
    line.erase(0, restStart);
    breakAt = 0;
  };
  for (const char32_t character : Utf8::Decode(textToWrap)) {
    const std::size_t start = line.size();
    if (character == U'\n') {
      endLine(start, start);
      continue;
    }
    if (character == U' ') breakAt = start;
    Utf8::Append(line, character);
    if (Measure(line, fontScale).X <= wrapWidth) continue;
    if (breakAt > 0) {
      endLine(breakAt, breakAt + 1);
    } else {
      endLine(start, start);
    }
  }
  SetText(wrapped + line);
  KelUI::GetMain().SetNeedLayoutUpdate();
}

void TextBlock::UpdateContentLayout() {
  if (textToWrap.empty() || wrappedWidth == ContentLayout.Width) return;
  needWrap = true;
  textSize = {};
}

void TextBlock::DrawContents() {
  if (needWrap) WrapText();
  font->DrawString(text, KelUI::GetGraphicsContext(), ContentLayout.Offset.X,
                   ContentLayout.Offset.Y, static_cast<float>(ID),
                   TextColor.MultiplyAlpha(GetContentAlpha()), fontScale);
}

}  // namespace Kelvane
