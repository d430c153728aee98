/*
 * Tests drawing on an editable picture and the upload of the result to textures. Most cases start
 * from a picture in letters, draw on the canvas and compare what GetPixel or the texture then
 * shows. The flood fill is checked against a simple recursive one on random walls, and the tiled
 * canvas through a context that keeps the tile images it was asked to draw.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/draw/KelCanvas2D.h"
#include "engine/draw/KelEditableImage.h"
#include "engine/draw/KelEditableTiledImage.h"
#include "engine/draw/Pictures.h"
#include "engine/draw/RecordingContext.h"

namespace Kelvane {
namespace {

using namespace Testing;
using Canvas = KelCanvas2D<KelColor>;

Picture Show(const Canvas& canvas) {
  return PictureOf(canvas.GetImageWidth(), canvas.GetImageHeight(),
                   [&](int x, int y) { return canvas.GetPixel(x, y); });
}

// Spreads to the four direct neighbours. A filled cell no longer equals from, which is what ends
// the recursion, so from and to must differ.
void PlainFill(Picture& picture, int x, int y, char from, char to) {
  if (y < 0 || y >= std::ssize(picture) || x < 0 || x >= std::ssize(picture[y])) return;
  if (picture[y][x] != from) return;
  picture[y][x] = to;
  for (const Point step : {Point(1, 0), Point(-1, 0), Point(0, 1), Point(0, -1)}) {
    PlainFill(picture, x + step.X, y + step.Y, from, to);
  }
}

TEST(KelCanvas2D, FillsWhatAPlainRecursiveFillDoes) {
  // The fixed seed gives the same walls on every run, so a failing round can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 100; ++round) {
    Picture picture(9, std::string(13, '.'));
    for (int wall = 0; wall < 50; ++wall) {
      std::string& row = picture[random() % 9];
      row[random() % 13] = 'k';
    }
    KelEditableImage canvas(ImageOf(picture));
    const int x = round % 13;
    const int y = round % 9;
    canvas.Fill(x, y, KelColor::Red);
    // The second fill starts on a cell that is already red and must change nothing, as must the
    // one outside the picture.
    canvas.Fill(x, y, KelColor::Red);
    canvas.Fill(-1, 0, KelColor::Blue);
    PlainFill(picture, x, y, picture[y][x], 'r');
    ASSERT_EQ(Show(canvas), picture);
  }
}

TEST(KelCanvas2D, FillAllReachesSeparateAreasButNotTheRestOfTheSheet) {
  // The sprite shows "gkg" over "kgg", where the first green pixel is cut off from the others by
  // black. Column 0 of the sheet lies outside the sprite and stays green.
  KelEditableImage canvas(SpriteOn(ImageOf({"ggkg", "gkgg"}), {1, 0, 3, 2}));
  canvas.FillAll(0, 0, KelColor::Red);
  canvas.UpdateImageData();
  EXPECT_EQ(TextureOf(*canvas.Image), (Picture{"grkr", "gkrr"}));
}

TEST(KelCanvas2D, DrawsShapesClippedToThePicture) {
  KelEditableImage canvas(7, 5, false);
  canvas.DrawEllipse(3, 2, 3, 2, KelColor::Blue, true);
  canvas.DrawEllipse(3, 2, 3, 2, KelColor::Red, false);
  // Zero radii still draw the centre pixel, while a negative radius draws nothing.
  canvas.DrawEllipse(3, 2, 0, 0, KelColor::Green, false);
  canvas.DrawEllipse(0, 0, -1, 1, KelColor::Green, true);
  EXPECT_EQ(Show(canvas), (Picture{"..rrr..", "rrbbbrr", "rbbgbbr", "rrbbbrr", "..rrr.."}));

  canvas.Clear(KelColor::Black);
  canvas.DrawRectangle({0, 1, 4, 3}, KelColor::Red, false);
  canvas.DrawRectangle({5, 2, 9, 9}, KelColor::Blue, true);
  // A rectangle of zero width draws nothing, not even an outline.
  canvas.DrawRectangle({5, 0, 0, 3}, KelColor::Green, false);
  canvas.UpdateImageData();
  EXPECT_EQ(Show(canvas), (Picture{"kkkkkkk", "rrrrkkk", "rkkrkbb", "rrrrkbb", "kkkkkbb"}));
  EXPECT_EQ(canvas.GetPixel(7, 0), KelColor::Transparent);
}

TEST(KelCanvas2D, AStrokeStartsAtTheOriginAndLeavesNoCorners) {
  KelEditableImage canvas(ImageOf({"...g.", ".....", "....."}));
  const LineSegment lines[] = {{{0.5f, 0.5f}, {3.5f, 0.5f}}, {{3.5f, 0.5f}, {3.5f, 2.5f}}};
  canvas.DrawLines(lines, KelColor::Red);
  // The corner pixel (3, 0), where the two segments meet, keeps its green: the stroke steps
  // diagonally from (2, 0) to (3, 1).
  EXPECT_EQ(Show(canvas), (Picture{"rrrg.", "...r.", "...r."}));
}

TEST(KelCanvas2D, ALineEndsWhateverItsLength) {
  EXPECT_TRUE(Canvas::RenderLine({2, 2}, {2, 2}).empty());
  EXPECT_TRUE(Canvas::RenderLine({2, 2}, {INFINITY, 2}).empty());
  // Floats of this size are 0.5 apart, so a much finer step would be rounded away and never reach
  // the end. The start pixel is not part of the result, but the end is.
  EXPECT_EQ(Canvas::RenderLine({8e6f, 0}, {8e6f + 2, 0}),
            (std::vector<Point>{{8'000'001, 0}, {8'000'002, 0}}));
}

/// Also notes the image of every whole-image draw.
struct TileContext : RecordingContext {
  using RecordingContext::DrawImage;
  void DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                 KelColor color, float scale, SpriteEffects effects) override {
    Tiles.push_back(image);
    RecordingContext::DrawImage(image, x, y, depth, color, scale, effects);
  }
  std::vector<std::shared_ptr<KelImage>> Tiles;
};

TEST(KelEditableTiledImage, UploadsChangedTilesInTheOrderOfTheirFirstChange) {
  KelEditableTiledImage canvas(5, 3, 2, 2);
  TileContext context;
  canvas.Draw(context, 100, 200, 0, KelColor::White, 3);
  // A 5 × 3 picture in 2 × 2 tiles takes 3 columns and 2 rows. They are drawn column by column, so
  // tile 3 is column 1, row 1, and at scale 3 its x is 100 + 2 * 3 = 106.
  ASSERT_EQ(context.Tiles.size(), 6u);
  EXPECT_EQ(context.Pieces[3], (DrawnPiece{106, 206, {0, 0, 2, 2}}));

  canvas.SetPixel(3, 2, KelColor::Red);
  canvas.SetPixel(0, 1, KelColor::Green);
  canvas.SetPixel(2, 2, KelColor::Blue);
  EXPECT_FALSE(canvas.SetPixel(5, 0, KelColor::Red));
  EXPECT_EQ(Show(canvas), (Picture{".....", "g....", "..br."}));

  // Room for one upload: tile 3 changed first, and its later blue pixel goes up with the red one.
  // Tile 0 has to wait.
  canvas.UpdateDirtyImages(1);
  EXPECT_EQ(TextureOf(*context.Tiles[3]), (Picture{"br", ".."}));
  EXPECT_EQ(TextureOf(*context.Tiles[0]), (Picture{"..", ".."}));

  canvas.SetPixel(2, 2, KelColor::White);
  // A limit of 0 uploads everything still waiting, including tile 3, which changed again after its
  // upload.
  canvas.UpdateDirtyImages(0);
  EXPECT_EQ(TextureOf(*context.Tiles[3]), (Picture{"wr", ".."}));
  EXPECT_EQ(TextureOf(*context.Tiles[0]), (Picture{"..", "g."}));
}

}  // namespace
}  // namespace Kelvane
