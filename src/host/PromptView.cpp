/*
 * Lays out a text prompt on a canvas, tests clicks against that layout and paints it. The
 * constructor wraps the title and description, derives the rectangles from the line count, and
 * then picks the slice of text that fits the field. Clicks and drawing both work from these stored
 * results. The slice is a view into the prompt's own text, so an object of this class must not be
 * used after that text changes.
 */
#include "host/PromptView.h"

#include <algorithm>

#include "host/OverlayColors.h"
#include "math/Convert.h"

namespace Kelvane::Host {
namespace {

constexpr int kPanelWidth = 280;
constexpr int kButtonWidth = 64;
constexpr int kMargin = 8;
constexpr int kPadding = 4;

}  // namespace

PromptView::PromptView(TextPrompt& prompt, OverlayCanvas& canvas)
    : prompt(prompt), canvas(canvas), font(canvas.GetFont()) {
  // On a canvas narrower than 288 the panel shrinks with it: a width of 200 gives a panel of 192
  // and an inner width of 176.
  panel.Width = std::min(kPanelWidth, canvas.GetWidth() - kMargin);
  const int innerWidth = panel.Width - 2 * kMargin;
  titleLines = font.Wrap(prompt.GetTitle(), innerWidth);
  descriptionLines = font.Wrap(prompt.GetDescription(), innerWidth);

  const int lineCount = static_cast<int>(titleLines.size() + descriptionLines.size());
  const int headHeight = lineCount * font.GetHeight() + kPadding;
  const int rowHeight = font.GetHeight() + 2 * kPadding;
  // The two rows are the field and the buttons; the three margins lie above the title, between the
  // rows and below the buttons. With a font height of 10 and three lines, this is 34 + 36 + 24 =
  // 94.
  panel.Height = headHeight + 2 * rowHeight + 3 * kMargin;
  panel.X = (canvas.GetWidth() - panel.Width) / 2;
  // Above the middle, where an on-screen keyboard leaves it free.
  panel.Y = (canvas.GetHeight() - panel.Height) / 3;

  field = {panel.X + kMargin, panel.Y + kMargin + headHeight, innerWidth, rowHeight};
  cancelButton = {field.GetRight() - kButtonWidth, field.GetBottom() + kMargin, kButtonWidth,
                  rowHeight};
  okButton = cancelButton;
  okButton.X -= kButtonWidth + kPadding;
  ScrollToCaret();
}

// Takes characters leftwards from the caret until the room runs out, then spends what is left on
// those to the right, so the caret is always within the slice. With room for 255 and advances of
// 6, a caret at offset 50 shows 42 characters and starts at offset 8.
void PromptView::ScrollToCaret() {
  const std::string_view text = prompt.GetText();
  // The extra 1 keeps a column free for the caret when it stands after the last character that
  // fits.
  int room = field.Width - 2 * kPadding - 1;
  std::size_t end = prompt.GetCaret();
  firstShown = end;
  while (firstShown > 0 && font.GetAdvance(text[firstShown - 1]) <= room) {
    room -= font.GetAdvance(text[--firstShown]);
  }
  while (end < text.size() && font.GetAdvance(text[end]) <= room) {
    room -= font.GetAdvance(text[end++]);
  }
  shown = text.substr(firstShown, end - firstShown);
}

void PromptView::Press(Vector2 position) {
  if (IsOver(okButton, position)) prompt.Accept();
  if (IsOver(cancelButton, position)) prompt.Cancel();
  if (IsOver(field, position)) prompt.MoveCaret(GetOffsetAt(canvas.FromScreen(position).X));
}

bool PromptView::IsOver(Rectangle box, Vector2 position) const {
  const Vector2 point = canvas.FromScreen(position);
  // Flooring sends -0.5 to -1; truncation would give 0 and count a point just outside the canvas
  // as its first column.
  return box.Contains(FloorToInt(point.X), FloorToInt(point.Y));
}

std::size_t PromptView::GetOffsetAt(float x) const {
  int left = field.X + kPadding;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const int advance = font.GetAdvance(shown[i]);
    // The caret goes to the nearer edge of a character. With the text starting at 20 and advances
    // of 6, x = 22 gives the first offset and x = 24 the second. Bytes without an advance are
    // passed over, as they offer nothing to click.
    if (advance > 0 && x < left + advance / 2.0f) return firstShown + i;
    left += advance;
  }
  return firstShown + shown.size();
}

void PromptView::Draw(Vector2 mousePosition, bool showCaret) {
  canvas.Fill({0, 0, canvas.GetWidth() + 1, canvas.GetHeight() + 1}, OverlayColors::Shade);
  canvas.Panel(panel, OverlayColors::Panel, OverlayColors::Outline);

  int y = panel.Y + kMargin;
  // Captures `y` by reference, so the description continues below the last title line.
  const auto drawLines = [&](const std::vector<std::string>& lines, Color32 color) {
    for (const std::string& line : lines) {
      canvas.Text(line, field.X, y, color);
      y += font.GetHeight();
    }
  };
  drawLines(titleLines, OverlayColors::Title);
  drawLines(descriptionLines, OverlayColors::Hint);

  DrawField(showCaret);
  DrawButton(okButton, "OK", OverlayColors::Accent, mousePosition);
  DrawButton(cancelButton, "Cancel", OverlayColors::Button, mousePosition);
}

void PromptView::DrawField(bool showCaret) {
  canvas.Panel(field, OverlayColors::Field, OverlayColors::Outline);
  const int x = field.X + kPadding;
  const int y = field.Y + kPadding;
  // Relies on the caret not being before `firstShown`; the unsigned difference would wrap
  // otherwise.
  const int caretX = font.Measure(shown.substr(0, prompt.GetCaret() - firstShown));
  // Selecting everything puts the caret at the end of the text, so `caretX` is then the width of
  // the whole slice. The highlight is filled before the text so as not to cover it.
  if (prompt.IsAllSelected()) {
    canvas.Fill({x, y - 1, caretX + 1, font.GetHeight() + 2}, OverlayColors::Accent);
  } else if (showCaret) {
    canvas.Mark({x + caretX, y - 1, 1, font.GetHeight() + 2}, OverlayColors::Title);
  }
  canvas.Text(shown, x, y, OverlayColors::Text);
}

void PromptView::DrawButton(Rectangle box, std::string_view caption, Color32 color,
                            Vector2 mousePosition) {
  canvas.Panel(box, color,
               IsOver(box, mousePosition) ? OverlayColors::Text : OverlayColors::Outline);
  canvas.Text(caption, box.X + (box.Width - font.Measure(caption)) / 2, box.Y + kPadding,
              OverlayColors::Text);
}

}  // namespace Kelvane::Host
