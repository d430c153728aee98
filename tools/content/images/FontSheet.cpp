#include "content/images/FontSheet.h"

#include <fmt/core.h>

#include <stdexcept>

#include "content/images/Effects.h"

namespace Content {
namespace {

constexpr Color kFrame{255, 0, 255, 255};
constexpr Color kInk{255, 255, 255, 255};
/// Keeps text readable over a bright scene. It is not quite opaque, which leaves it out of the
/// sheet's mask and so out of block letters.
constexpr Color kHalo{17, 20, 29, 224};

constexpr int kGlyphRows = 9;
/// Room for the halo above and below, and a blank top row that centres capitals on a button.
constexpr int kCellHeight = kGlyphRows + 3;
constexpr int kSheetWidth = 126;

void AddRow(Picture& glyph, Line& line) {
  std::vector<Color> row;
  for (const char mark : line.TakeWord()) {
    if (mark != '#' && mark != '.') line.Fail("a glyph is drawn with '#' and '.'");
    row.push_back(mark == '#' ? kInk : Color{});
  }
  if (glyph.GetHeight() == kGlyphRows) line.Fail("too many rows");
  if (!glyph.IsEmpty() && std::ssize(row) != glyph.GetWidth()) {
    line.Fail("the rows differ in width");
  }
  glyph.AddRow(row);
}

Picture DrawCell(const Glyphs& glyphs, char character) {
  if (!glyphs.contains(character)) {
    throw std::runtime_error(fmt::format("The font has no '{}'", character));
  }
  const Picture glyph = Outline(glyphs.at(character), kHalo, Corners::Filled);
  Picture cell(glyph.GetWidth(), kCellHeight);
  cell.Paste(glyph, 0, 1);
  return cell;
}

}  // namespace

Glyphs ReadGlyphs(Source source) {
  Glyphs glyphs;
  std::string characters;
  for (Line& line : source) {
    if (line.Accept("space")) {
      glyphs[' '] = Picture(line.TakeInteger(), 1);
    } else if (line.Accept("glyphs")) {
      characters = line.TakeWord();
    } else {
      for (const char character : characters) AddRow(glyphs[character], line);
    }
    line.ExpectEnd();
  }
  return glyphs;
}

Picture DrawFontSheet(Source source) {
  const Glyphs glyphs = ReadGlyphs(std::move(source));
  Picture sheet;
  const auto addFrameRows = [&](int count) {
    for (int i = 0; i < count; ++i) sheet.AddRow(std::vector(kSheetWidth, kFrame));
  };
  addFrameRows(1);
  int x = kSheetWidth;
  for (char character = ' '; character <= '~'; ++character) {
    const Picture cell = DrawCell(glyphs, character);
    if (x + cell.GetWidth() >= kSheetWidth) {
      addFrameRows(kCellHeight + 1);
      x = 1;
    }
    sheet.Paste(cell, x, sheet.GetHeight() - kCellHeight - 1);
    x += cell.GetWidth() + 1;
  }
  return sheet;
}

}  // namespace Content
