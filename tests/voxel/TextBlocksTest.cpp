/*
 * Checks how text becomes a voxel model, using a tiny font drawn in the test. Glyphs are placed
 * from left to right on a common bottom row, each opaque pixel filling a cell through the full
 * depth. Results are compared as pictures of one layer.
 */
#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "engine/draw/KelFont.h"
#include "engine/draw/KelImage.h"
#include "voxel/BlockModel.h"

namespace Quendra {
namespace {

using testing::ElementsAre;

/// A tall "L", a short "é" and a blank.
KelFont MakeFont(float spacing) {
  std::vector<KelColor> pixels;
  // The glyph rectangles below cut this 8 × 3 image into columns 0 to 2, 3 to 5 and 6 to 7.
  for (char pixel : std::string_view("#...##.."
                                     "#..#.#.."
                                     "###.....")) {
    pixels.push_back(pixel == '#' ? KelColor::White : KelColor::Transparent);
  }
  const std::array<KelFontGlyph, 3> glyphs{
      {{u'L', 0, 0, 3, 3}, {u'é', 3, 0, 3, 2}, {u' ', 6, 0, 2, 3}}};
  KelFont font(KelImage::FromColorData(pixels, 8, 3, true), glyphs);
  font.Spacing = spacing;
  return font;
}

/// The layer at `z` as seen from the front, with each cell's value as a digit.
std::vector<std::string> Picture(const BlockModel& model, int z = 0) {
  std::vector<std::string> rows;
  // Y points up in the model, so the rows are read from the highest down. Only values 0 to 9 have
  // a character here.
  for (int y = model.GetYSize() - 1; y >= 0; --y) {
    std::string& row = rows.emplace_back();
    for (int x = 0; x < model.GetXSize(); ++x) row += ".123456789"[model.GetBlock(x, y, z)];
  }
  return rows;
}

TEST(TextBlocks, GlyphsShareABaselineAndMayOverlap) {
  // Color index 4 is stored as cell value 5, since 0 means empty. With spacing -1 the glyphs start
  // at 0, 2, 4 and 5 and may share columns, but the model keeps the full 3 + 3 + 2 + 3 = 11
  // columns.
  const BlockModel model = BlockModel::FromText(MakeFont(-1), "éL L", 2, 4);
  EXPECT_EQ(model.GetZSize(), 2);
  for (int z : {0, 1}) {
    EXPECT_THAT(Picture(model, z), ElementsAre("..5..5.....",  //
                                               ".55..5.....",  //
                                               "5.555555..."));
  }
}

TEST(TextBlocks, AnySpacingStaysInsideTheModel) {
  EXPECT_THAT(Picture(BlockModel::FromText(MakeFont(2), "LL", 1, 0)),
              ElementsAre("1....1..", "1....1..", "111..111"));
  // A spacing of -9 would put the second glyph left of the model; it is held at column 0, on top
  // of the first.
  EXPECT_THAT(Picture(BlockModel::FromText(MakeFont(-9), "LL", 1, 0)),
              ElementsAre("1.....", "1.....", "111..."));
}

TEST(TextBlocks, NoTextGivesNoCells) {
  EXPECT_EQ(BlockModel::FromText(MakeFont(-1), "", 2, 0).GetSize(), (Cell{0, 0, 2}));
  // Blanks do take up cells, but none of them is filled.
  EXPECT_TRUE(BlockModel::FromText(MakeFont(-1), "  ", 2, 0).GetUsedBounds().IsEmpty());
}

}  // namespace
}  // namespace Quendra
