/*
 * Finds the character cells in a font sheet by their frames and measures and wraps text with them.
 * The constructor scans the sheet once; GetCell then maps a byte to a cell by its place in the
 * scan, and GetAdvance, Measure and Wrap build on that.
 */
#include "host/OverlayFont.h"

#include <algorithm>
#include <utility>

#include "host/TextPrompt.h"

namespace Kelvane::Host {
namespace {

constexpr Color32 kFrameColor{255, 0, 255, 255};
/// Neighbouring cells share a column of their margins.
constexpr int kOverlap = 1;

std::vector<Rectangle> FindCells(const Texture& sheet) {
  const std::vector<Color32> pixels = sheet.GetPixels();
  const int width = sheet.GetWidth();
  const int height = sheet.GetHeight();
  const auto isInside = [&](int x, int y) {
    // Beyond the edge counts as frame, so cells there need none. Pixels are stored from the bottom
    // row up, hence the flip.
    return x >= 0 && x < width && y >= 0 && y < height &&
           pixels[x + width * (height - 1 - y)] != kFrameColor;
  };

  std::vector<Rectangle> cells;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Only a cell's top left pixel passes. Cells come out by top row, then left to right, and
      // GetCell relies on that order: cells of one line must start at the same height.
      if (!isInside(x, y) || isInside(x - 1, y) || isInside(x, y - 1)) continue;
      Rectangle& cell = cells.emplace_back(x, y, 1, 1);
      while (isInside(cell.GetRight(), y)) ++cell.Width;
      while (isInside(x, cell.GetBottom())) ++cell.Height;
    }
  }
  return cells;
}

}  // namespace

OverlayFont::OverlayFont(std::shared_ptr<const Texture> fontSheet) : sheet(std::move(fontSheet)) {
  if (sheet) cells = FindCells(*sheet);
  if (!cells.empty()) height = cells.front().Height;
}

Rectangle OverlayFont::GetCell(char byte) const {
  // Makes a character of several bytes show as one question mark, drawn for its first byte.
  if (IsContinuationByte(byte)) return {};
  // The first cell is the blank, so 'A' (65) is cell 33.
  const std::size_t index = (byte >= ' ' && byte <= '~' ? byte : '?') - ' ';
  return index < cells.size() ? cells[index] : Rectangle();
}

int OverlayFont::GetAdvance(char byte) const { return std::max(GetCell(byte).Width - kOverlap, 0); }

int OverlayFont::Measure(std::string_view text) const {
  int width = 0;
  for (const char byte : text) width += GetAdvance(byte);
  return width;
}

std::vector<std::string> OverlayFont::Wrap(std::string_view text, int width) const {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::size_t end = 0;
    for (int used = 0; end < text.size() && text[end] != '\n'; ++end) {
      used += GetAdvance(text[end]);
      // A line takes at least one character, however narrow the width, or the outer loop would
      // never end. Blanks may overrun.
      if (used <= width || end == 0 || text[end] == ' ') continue;
      const std::size_t gap = text.find_last_of(" /", end - 1);
      // The blank or slash stays on the upper line. With advances of 6 and a width of 30, "one
      // two" overruns at the 'w' and splits into "one " and "two". Without a gap the word itself
      // is cut.
      if (gap != std::string_view::npos && gap > 0) end = gap + 1;
      break;
    }
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

}  // namespace Kelvane::Host
