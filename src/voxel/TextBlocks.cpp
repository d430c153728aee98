/*
 * Turns a line of text into cells in three steps: place the glyphs along x, size a grid to hold
 * them, then copy their mask pixels into it.
 */
#include "voxel/TextBlocks.h"

#include <algorithm>
#include <vector>

#include "engine/draw/KelFont.h"
#include "engine/draw/KelImage.h"
#include "engine/util/Utf8.h"
#include "math/Convert.h"

namespace Quendra {
namespace {

struct PlacedGlyph {
  KelFontGlyph Glyph;
  int Left;
};

std::vector<PlacedGlyph> LayOut(const KelFont& font, std::string_view text) {
  std::vector<PlacedGlyph> line;
  int pen = 0;
  for (const char32_t character : Utf8::Decode(text)) {
    const KelFontGlyph glyph = font.GetGlyph(character);
    line.push_back({glyph, pen});
    // The advance is cut to whole cells and never negative, so tight spacing cannot move a glyph
    // left of x = 0.
    pen += std::max(0, TruncateToInt(font.Spacing + static_cast<float>(glyph.Width)));
  }
  return line;
}

Cell SizeOf(const std::vector<PlacedGlyph>& line, int depth) {
  Cell size{0, 0, depth};
  int totalWidth = 0;
  for (const auto& [glyph, left] : line) {
    totalWidth += glyph.Width;
    // Two glyphs 5 wide with a spacing of -2 start at 0 and 3 and end at 8, yet the width is 10.
    size = Cell::Max(size, {std::max(totalWidth, left + glyph.Width), glyph.Height, depth});
  }
  return size;
}

}  // namespace

BlockGrid TextBlocks(const KelFont& font, std::string_view text, int depth, std::uint8_t value) {
  const std::vector<PlacedGlyph> line = LayOut(font, text);
  BlockGrid grid(SizeOf(line, depth));
  for (const auto& [glyph, left] : line) {
    for (int column = 0; column < glyph.Width; ++column) {
      for (int row = 0; row < glyph.Height; ++row) {
        if (!font.GetFontImage()->GetMask(glyph.X + column, glyph.Y + row)) continue;
        // Image rows run downwards and y upwards: in a glyph 7 high, row 0 lands on y = 6.
        std::ranges::fill(grid.Row(left + column, glyph.Height - 1 - row), value);
      }
    }
  }
  return grid;
}

}  // namespace Quendra
