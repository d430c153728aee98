/*
 * Turns UTF-8 text into glyph rectangles of one image, to draw them or to add up their size. The
 * glyph table is filled once, by scanning a framed image or from a given list. DrawString and
 * MeasureString then walk the text alike, through GetGlyph, Advance and LineAdvance, so a change
 * to one walk has to be made in the other too. Tightening edits the table in place and so affects
 * both.
 */
#include "engine/draw/KelFont.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"
#include "engine/util/Utf8.h"

namespace Kelvane {
namespace {

constexpr int kFixedCellSize = 8;
constexpr int kEmptyGlyphWidth = 5;

/// From an ASCII character to its full-width form.
constexpr char32_t kFullWidthOffset = 0xFEE0;

std::shared_ptr<KelImage> Required(std::shared_ptr<KelImage> image) {
  if (!image) throw std::invalid_argument("A font needs an image");
  return image;
}

/// The typographic character that stands in for a plain one.
char32_t LookAlike(char32_t c) {
  switch (c) {
    case U'-': return U'\u2212';
    case U'\'': return U'\u2019';
    case U' ': return U'\u3000';
    // 'A' is 0x41 and becomes 0xFF21. A character above 0xFFFF comes back unchanged, so looking it
    // up again finds nothing new.
    default: return c <= 0xFFFF ? (c + kFullWidthOffset) & 0xFFFF : c;
  }
}

std::vector<KelFontGlyph> FixedWidthGlyphs(const KelImage& image) {
  // A blank in a row is a cell that no character uses.
  constexpr std::pair<std::u16string_view, int> kRows[] = {{u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0},
                                                           {u"abcdefghijklmnopqrstuvwxyz", 0},
                                                           {u"0123456789.,;:!? - %", 1}};
  std::vector<KelFontGlyph> glyphs;
  const auto add = [&](char16_t c, int x, int y) {
    glyphs.push_back({c, x, y, kFixedCellSize, kFixedCellSize});
  };
  // Both alphabets point at row 0, so small letters show the same cells as capitals. '5' is column
  // 5 of row 1, which puts its cell at (40, 8).
  for (const auto& [characters, row] : kRows) {
    for (int column = 0; column < std::ssize(characters); ++column) {
      const char16_t c = characters[column];
      if (c != u' ') add(c, column * kFixedCellSize, row * kFixedCellSize);
    }
  }
  add(u' ', image.Width - kFixedCellSize, image.Height - kFixedCellSize);
  return glyphs;
}

}  // namespace

KelFont::KelFont(std::shared_ptr<KelImage> image, bool freeData)
    : fontImage(Required(std::move(image))) {
  // The scan reads single pixels, so the copy is made before it and may be dropped only after it.
  fontImage->CachePlatformColorData();
  ScanGlyphs();
  if (freeData) fontImage->FreeData();
}

KelFont::KelFont(std::shared_ptr<KelImage> image, std::span<const KelFontGlyph> glyphs)
    : fontImage(Required(std::move(image))) {
  if (glyphs.empty()) throw std::invalid_argument("A font needs at least one glyph");
  // A character listed twice keeps its last glyph.
  for (const KelFontGlyph& glyph : glyphs) Glyphs[glyph.Character] = glyph;
  SetRowHeight(glyphs.front().Height);
}

void KelFont::SetRowHeight(int height) {
  rowHeight = height;
  // An empty line is as high as any other until SetEmptyLinePercent is called.
  TextHeight = emptyRowHeight = static_cast<float>(height);
}

void KelFont::SetEmptyLinePercent(float fraction) { emptyRowHeight = rowHeight * fraction; }

void KelFont::ScanGlyphs() {
  const KelImage& image = *fontImage;
  const KelColor magenta(255, 0, 255, 255);
  // Counts the frame pixels, or the others, that lie in a line from (x, y).
  const auto run = [&](bool frame, int x, int y, int dx, int dy) {
    int length = 0;
    for (; image.IsInBounds(x, y) && (image.GetPixel(x, y) == magenta) == frame; x += dx, y += dy) {
      ++length;
    }
    return length;
  };

  // The frame's thickness is measured along the diagonal from the image's corner, which makes
  // (border, border) the first pixel inside the first cell.
  const int border = run(true, 0, 0, 1, 1);
  if (border == 0) return;
  const int height = run(false, border, border, 0, 1);
  // If the downward run ended at the image's edge instead of at a frame pixel, the height is
  // meaningless.
  if (!image.IsInBounds(border, border + height)) {
    throw std::runtime_error("The font image has no frame below its first glyph");
  }
  SetRowHeight(height);
  LineSpacing = std::trunc(height * 0.3f);

  int x = border;
  int y = border;
  for (char16_t c = u' '; c <= u'~' && y + height <= image.Height; ++c) {
    const int width = run(false, x, y, 1, 0);
    if (width == 0) break;  // Nothing but frame follows the last cell.
    Glyphs[c] = {c, x, y, width, height};
    // Steps over the cell and the frame to its right, so widths may differ: from x = 1, a cell 5
    // wide and a frame of 1 lead to x = 7. Only a frame that reaches the image's right edge makes
    // x equal the width and starts the next row.
    x += width + run(true, x + width, y, 1, 0);
    if (x == image.Width) {
      x = border;
      y += height + border;
    }
  }
}

const KelFontGlyph* KelFont::FindGlyph(char32_t c) const {
  const auto found = Glyphs.find(c);
  return found == Glyphs.end() ? nullptr : &found->second;
}

// Tried only after the character itself was not found. In a font with just ASCII glyphs, an
// accented letter has no full-width form to show and ends as '_'; a font with only full-width
// forms gets there through the last lookup.
const KelFontGlyph* KelFont::FindSubstitute(char32_t c) const {
  if (IsFixedWidth) return FindGlyph(U' ');
  if (const KelFontGlyph* glyph = FindGlyph(LookAlike(c))) return glyph;
  // A dash, an apostrophe or a blank has one look-alike only: a low line in its place would
  // misread.
  if (c == U'-' || c == U'\'' || c == U' ') return nullptr;
  if (const KelFontGlyph* glyph = FindGlyph(U'_')) return glyph;
  return FindGlyph(LookAlike(U'_'));
}

KelFontGlyph KelFont::GetGlyph(char32_t c) const {
  const KelFontGlyph* glyph = FindGlyph(c);
  if (!glyph) glyph = FindSubstitute(c);
  return glyph ? *glyph : KelFontGlyph{};
}

float KelFont::LineAdvance(bool lineIsEmpty, float scale) const {
  // With a row height of 10, a spacing of 3 and an empty line fraction of 0.5, a scale of 2 gives
  // 26 for a line with text and 16 for an empty one.
  return ((lineIsEmpty ? emptyRowHeight : rowHeight) + LineSpacing) * scale;
}

float KelFont::Advance(const KelFontGlyph& glyph, float scale) const {
  // With a negative spacing, a character that cannot be shown would move the pen backwards.
  return glyph == KelFontGlyph{} ? 0 : (Spacing + glyph.Width) * scale;
}

void KelFont::DrawString(std::string_view text, Kel2DGraphicsContext& graphicsContext, float x,
                         float y, float depth, KelColor color, float scale) const {
  float penX = x;
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t c = Utf8::DecodeNext(text, offset);
    if (c == U'\n') {
      // A pen still at the line's start means an empty line, also when the line held only
      // characters that advance by nothing.
      y += LineAdvance(penX == x, scale);
      penX = x;
      continue;
    }
    const KelFontGlyph glyph = GetGlyph(c);
    if (glyph.Width > 0) {
      // Only the drawn position is cut to whole pixels. The pen keeps its fraction, so errors do
      // not add up: steps of 7.5 from 0 draw at 0, 7 and 15.
      graphicsContext.DrawImage(fontImage, std::trunc(penX), std::trunc(y), depth,
                                Rectangle{glyph.X, glyph.Y, glyph.Width, glyph.Height}, color,
                                scale);
    }
    penX += Advance(glyph, scale);
  }
}

void KelFont::MeasureString(std::string_view text, float scale, float& width, float& height) const {
  width = height = 0;
  float lineWidth = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t c = Utf8::DecodeNext(text, offset);
    if (c == U'\n') {
      width = std::max(width, lineWidth);
      height += LineAdvance(lineWidth == 0, scale);
      lineWidth = 0;
    } else {
      lineWidth += Advance(GetGlyph(c), scale);
    }
  }
  width = std::max(width, lineWidth);
  // The last line has no line feed to count it, so its row is added here without line spacing. Two
  // lines of 10 with a spacing of 3 measure 23, and an empty text is still one row high.
  height += rowHeight * scale;
}

void KelFont::MeasureString(std::string_view text, float& width, float& height) const {
  MeasureString(text, KelUI::DefaultScale, width, height);
}

void KelFont::TightenGlyph(char32_t c) {
  const auto found = Glyphs.find(c);
  if (found == Glyphs.end()) return;
  KelFontGlyph& glyph = found->second;
  const auto isInked = [&](int column) {
    for (int row = 0; row < glyph.Height; ++row) {
      if (fontImage->GetMask(glyph.X + column, glyph.Y + row)) return true;
    }
    return false;
  };

  int left = 0;
  while (left < glyph.Width && !isInked(left)) ++left;
  // A glyph with no ink, such as a blank, must keep some width to separate words, so it is only
  // capped.
  if (left == glyph.Width) {
    glyph.Width = std::min(glyph.Width, kEmptyGlyphWidth);
    return;
  }
  // This search needs no lower bound, as the inked column found from the left stops it.
  int right = glyph.Width - 1;
  while (!isInked(right)) --right;
  // With ink in columns 3 to 5 of 8, cut is 2 and the new width 4. Ink in column 0 leaves no empty
  // column to keep. Tightening again changes nothing.
  const int cut = std::max(left - 1, 0);
  glyph.X += cut;
  glyph.Width = right - cut + 1;
}

void KelFont::TightenGlyphs(char32_t startGlyph, char32_t endGlyph) {
  // TightenGlyph changes entries but never adds or removes one, so the loop over the same table
  // stays valid.
  for (const auto& [c, glyph] : Glyphs) {
    if (c >= startGlyph && c <= endGlyph) TightenGlyph(c);
  }
}

// The glyph list reads the image's size before the base constructor runs its own check, hence the
// extra call to Required.
KelFixedWidthFont::KelFixedWidthFont(const std::shared_ptr<KelImage>& fontImage)
    : KelFont(fontImage, FixedWidthGlyphs(*Required(fontImage))) {
  IsFixedWidth = true;
}

}  // namespace Kelvane
