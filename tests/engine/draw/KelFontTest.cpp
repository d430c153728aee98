/*
 * Tests how fonts find their glyphs, choose substitutes, and measure and draw text. Fonts come
 * either from an image whose magenta frames mark the cells or from a given glyph list, and a
 * recording context shows which source rectangle is drawn where. The fixed-width font is checked
 * by the corner it gives each character.
 */
#include <gtest/gtest.h>

#include "engine/draw/KelFont.h"
#include "engine/draw/Pictures.h"
#include "engine/draw/RecordingContext.h"
#include "math/Point.h"

namespace Kelvane {
namespace {

using namespace Testing;

/// The glyphs are 5 × 10 and lie side by side, so X tells them apart.
KelFont FontOf(std::u16string_view characters) {
  std::vector<KelFontGlyph> glyphs;
  // The size is read before the glyph is added, so the X values run 0, 5, 10 and so on.
  for (const char16_t c : characters) glyphs.push_back({c, int(glyphs.size()) * 5, 0, 5, 10});
  return KelFont(std::make_shared<KelImage>(64, 10), glyphs);
}

TEST(KelFont, ScansFramedCellsRowByRowAndStopsAtTheLast) {
  const auto image = ImageOf({"#########",  //
                              "#..#w##ww",  //
                              "#..#w##ww",  //
                              "#..#w##ww",  //
                              "#..#w##ww",  //
                              "#########",  //
                              "#www#####",  //
                              "#www#####",  //
                              "#www#####",  //
                              "#www#####",  //
                              "#########"});
  // Cells are numbered from the space character on. Between the second and third cell the frame is
  // 2 pixels wide, and the third ends at the image's edge, yet neither adds or loses a glyph.
  const KelFont font(image);
  EXPECT_EQ(font.GetGlyph(' '), (KelFontGlyph{' ', 1, 1, 2, 4}));
  EXPECT_EQ(font.GetGlyph('!'), (KelFontGlyph{'!', 4, 1, 1, 4}));
  EXPECT_EQ(font.GetGlyph('"'), (KelFontGlyph{'"', 7, 1, 2, 4}));
  EXPECT_EQ(font.GetGlyph('#'), (KelFontGlyph{'#', 1, 6, 3, 4}));
  EXPECT_EQ(font.Glyphs.size(), 4u);
  EXPECT_EQ(font.TextHeight, 4);
  EXPECT_EQ(font.LineSpacing, 1);
  EXPECT_FALSE(image->HaveData());
}

TEST(KelFont, RefusesAMalformedImage) {
  // An image without any frame gives an empty font, but a frame without cells, or a cell with no
  // frame below it, is an error.
  EXPECT_TRUE(KelFont(ImageOf({"ww", "ww"})).Glyphs.empty());
  EXPECT_THROW(KelFont(ImageOf({"##", "##"})), std::runtime_error);
  EXPECT_THROW(KelFont(ImageOf({"###", "#w#", "#w#"})), std::runtime_error);
  EXPECT_THROW(KelFont(nullptr), std::invalid_argument);
  EXPECT_THROW(FontOf(u""), std::invalid_argument);
}

TEST(KelFont, FallsBackToALookAlikeAndThenTheLowLine) {
  const KelFont font = FontOf(u"a\u2212\u2019\u3000\uFF21\uFF3F");
  const std::pair<char32_t, char16_t> cases[] = {{'a', 'a'},       {'-', 0x2212}, {'\'', 0x2019},
                                                 {' ', 0x3000},    {'A', 0xFF21}, {'z', 0xFF3F},
                                                 {0x10061, 0xFF3F}};
  for (const auto& [wanted, shown] : cases) EXPECT_EQ(font.GetGlyph(wanted).Character, shown);
  const KelFont lowLineOnly = FontOf(u"\uFF3F_");
  // The plain low line is preferred even though the wide one comes first in the list.
  EXPECT_EQ(lowLineOnly.GetGlyph('z').Character, '_');
  for (const char32_t plain : {U'-', U'\'', U' '}) {
    // These three do not fall back to the low line: without a look-alike they give an empty glyph.
    EXPECT_EQ(lowLineOnly.GetGlyph(plain), KelFontGlyph{}) << int(plain);
  }
}

TEST(KelFont, SkipsACharacterThatItCannotShow) {
  KelFont font = FontOf(u"ab");
  font.Spacing = -1;
  RecordingContext context;
  font.DrawString(
      "a- é\xFF"
      "b",
      context, 0, 0, 0, KelColor::White, 1);
  // The skipped characters take neither width nor spacing, so 'b' stands at 5 - 1 = 4.
  EXPECT_EQ(context.Pieces, (DrawnPieces{{0, 0, {0, 0, 5, 10}}, {4, 0, {5, 0, 5, 10}}}));
}

TEST(KelFont, DrawsAtWholePixelsWhatItMeasures) {
  KelFont font = FontOf(u"aé");
  font.Spacing = 1;
  font.LineSpacing = 3;
  font.SetEmptyLinePercent(0.5f);
  const std::string_view text = "aé\n\né";

  float width = 0;
  float height = 0;
  font.MeasureString(text, 1.25f, width, height);
  // Each glyph counts 5 + 1, the last one's spacing included. The lines take 10 + 3, then half of
  // 10 plus 3 for the empty one, then 10: 13 + 8 + 10 = 31.
  EXPECT_EQ(width, 12 * 1.25f);
  EXPECT_EQ(height, 31 * 1.25f);

  RecordingContext context;
  context.DrawText(text, font, 10.7f, 20, 0, KelColor::White, 1.25f);
  // Fractions are dropped only when a glyph is drawn: 10.7 + 6 * 1.25 = 18.2 gives 18, where
  // starting from 10 would give 17. The last line is at 20 + 21 * 1.25 = 46.25.
  EXPECT_EQ(
      context.Pieces,
      (DrawnPieces{{10, 20, {0, 0, 5, 10}}, {18, 20, {5, 0, 5, 10}}, {10, 46, {5, 0, 5, 10}}}));
}

TEST(KelFont, TightensGlyphsToTheirInk) {
  // The strings of each row join into one row of 32 pixels, so every glyph is an 8 × 2 block.
  const auto image =
      ImageOf({"...w...."
               "........"
               "w......."
               "...w....",  //
               "....w..."
               "........"
               "........"
               "........"});
  image->CachePlatformColorData();
  const std::vector<KelFontGlyph> glyphs{
      {'a', 0, 0, 8, 2}, {'b', 8, 0, 8, 2}, {'c', 16, 0, 8, 2}, {'d', 24, 0, 8, 2}};
  KelFont font(image, glyphs);
  font.TightenGlyphs('A', 'c');
  // The ink is in columns 3 and 4, and one free column is kept on the left. The blank 'b' shrinks
  // to 5, 'c' has no room for a free column, and 'd' lies outside the range.
  EXPECT_EQ(font.GetGlyph('a'), (KelFontGlyph{'a', 2, 0, 3, 2}));
  EXPECT_EQ(font.GetGlyph('b'), (KelFontGlyph{'b', 8, 0, 5, 2}));
  EXPECT_EQ(font.GetGlyph('c'), (KelFontGlyph{'c', 16, 0, 1, 2}));
  EXPECT_EQ(font.GetGlyph('d'), glyphs[3]);
}

TEST(KelFixedWidthFont, HasItsBuiltInLayout) {
  const KelFixedWidthFont font(std::make_shared<KelImage>(256, 32));
  // Cells are 8 × 8, and 'z' gets the 26th cell, so lower case shares the capitals. A space and an
  // unlisted character such as '#' both get the last cell.
  const std::pair<char, Point> cases[] = {{'A', {0, 0}},   {'z', {200, 0}},  {'9', {72, 8}},
                                          {'.', {80, 8}},  {'?', {120, 8}},  {'-', {136, 8}},
                                          {'%', {152, 8}}, {' ', {248, 24}}, {'#', {248, 24}}};
  for (const auto& [c, corner] : cases) {
    EXPECT_EQ(Point(font.GetGlyph(c).X, font.GetGlyph(c).Y), corner) << c;
  }
  EXPECT_EQ(font.GetRowHeight(), 8);
}

}  // namespace
}  // namespace Kelvane
