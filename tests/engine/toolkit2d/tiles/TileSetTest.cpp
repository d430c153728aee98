/*
 * Checks how a tile set cuts its image into numbered tiles, averages their colours, animates
 * strips of them and generates ready-made tile images. The cases build small sets in memory from
 * the two helpers below, so the expected rectangles and colours can be worked out by hand. Time
 * goes in through an update call, and its effect is read back from the tile rectangles. The last
 * case covers the registry of named sets, which is static and therefore shared between tests, so
 * it is cleared before and after use.
 */
#include <gtest/gtest.h>

#include "TileArt.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"
#include "engine/toolkit2d/tiles/TileContext.h"
#include "engine/toolkit2d/tiles/TileSet.h"
#include "engine/toolkit2d/tiles/TriggerType.h"
#include "math/Convert.h"

namespace Testing {
namespace {

using namespace Kelvane;

std::shared_ptr<TileContext> Context(int tileSize) {
  auto context = std::make_shared<TileContext>();
  context->TileSize = tileSize;
  return context;
}

// The row and start are counted in tiles, not pixels. The strip covers `frames` neighbouring tiles
// in one row, beginning at column `start`.
TileAnimation Strip(int row, int start, int frames, float secondsPerFrame) {
  TileAnimation animation;
  animation.YTileOffset = row;
  animation.XTileOffsetStart = start;
  animation.NumFrames = frames;
  animation.SecondsPerFrame = secondsPerFrame;
  return animation;
}

TEST(TileSetTest, CutsTheImageRowByRow) {
  TileSet set(std::make_shared<KelImage>(64, 48), Context(16));
  EXPECT_EQ(set.GetNumTilesX(), 4);
  EXPECT_EQ(set.GetNumTilesY(), 3);
  // With 4 columns, index 5 is column 1 of row 1, and index 11 is column 3 of row 2, the last of
  // 12 tiles. Rectangles are looked up from 0, while `GetTile(1, 1)` returns 1 + 1 * 4 + 1 = 6,
  // one more than the index. Index 12 is the first one past the end.
  EXPECT_EQ(set.GetTileRectangle(5), Rectangle(16, 16, 16, 16));
  EXPECT_EQ(set.GetTileRectangle(11), Rectangle(48, 32, 16, 16));
  EXPECT_EQ(set.GetTile(1, 1), 6);
  EXPECT_THROW(set.GetTileRectangle(12), std::out_of_range);
  // Without kept pixels there are no colours.
  EXPECT_TRUE(set.TileColors.empty());
}

TEST(TileSetTest, TileColorsAreTruncatedMeans) {
  // Two tiles of 2 × 2 pixels.
  const auto context = Context(2);
  // The pixels are listed row by row, so the left tile takes the first two entries of both rows.
  // Its red and blue channels average 510 / 4 = 127.5, which is cut to 127. The right tile
  // averages 10.5, 20.5, 30.5 and 40.5, so rounding up in any channel, alpha included, would show.
  const auto tall = TileArt::MakeImage(4, 2,
                                       {{255, 0, 0, 255},
                                        {0, 0, 255, 255},
                                        {10, 20, 30, 40},
                                        {11, 21, 31, 41},
                                        {255, 0, 0, 255},
                                        {0, 0, 255, 255},
                                        {10, 20, 30, 40},
                                        {11, 21, 31, 41}});
  TileSet pairs(tall, context);
  ASSERT_EQ(pairs.TileColors.size(), 2u);
  EXPECT_EQ(pairs.TileColors[0], KelColor(127, 0, 127, 255));
  EXPECT_EQ(pairs.TileColors[1], KelColor(10, 20, 30, 40));
}

TEST(TileSetTest, AnimationStepsOnlyAfterMoreThanItsFrameTime) {
  struct Case {
    std::vector<float> updates;
    std::vector<bool> steps;
  };
  // The limit is 0.5 seconds and must be exceeded, not just reached. In the first case the time
  // grows to 0.6, steps and leaves 0.1, so the next 0.3 gives only 0.4. In the last, 2.0 falls to
  // 1.5, 1.0 and 0.5 over three steps, and 0.5 is no longer enough.
  const Case cases[] = {
      {{0.3f, 0.3f, 0.3f}, {false, true, false}},
      {{0.5f}, {false}},
      // One long frame steps once; the surplus carries over.
      {{2.0f, 0.0f, 0.0f, 0.0f}, {true, true, true, false}},
  };
  for (const Case& c : cases) {
    TileAnimation animation;
    animation.SecondsPerFrame = 0.5f;
    std::vector<bool> steps;
    for (const float seconds : c.updates) {
      animation.Update(seconds);
      // `Dirty` tells whether the latest update stepped. It goes back to false on an update that
      // doesn't, without the caller resetting it.
      steps.push_back(animation.Dirty);
    }
    EXPECT_EQ(steps, c.steps) << testing::PrintToString(c.updates);
  }
}

TEST(TileSetTest, AnimatedStripShowsTheNextFrameAndWraps) {
  // 20 × 8 pixels give 5 columns and 2 rows, so row 1, column 2 is tile 1 * 5 + 2 = 7.
  TileSet set(std::make_shared<KelImage>(20, 8), Context(4));
  set.TileAnimations.push_back(Strip(1, 2, 3, 0.1f));
  std::vector<Rectangle> before;
  // The rectangles are saved first because an update changes what the set returns for the same
  // tile number.
  for (int t = 0; t < set.GetTileCount(); ++t) before.push_back(set.GetTileRectangle(t));

  set.Update(0.2f);
  for (int t = 0; t < set.GetTileCount(); ++t) {
    Rectangle expected = before[static_cast<std::size_t>(t)];
    // Tiles 7, 8 and 9 are the strip: each shows its right neighbour, the last the first.
    if (t == 7 || t == 8) expected.X += 4;
    if (t == 9) expected.X = 8;
    EXPECT_EQ(set.GetTileRectangle(static_cast<std::uint8_t>(t)), expected) << "tile " << t;
  }
  // Two more updates make three steps in all, one full round of the three frames, so the strip is
  // back where it began.
  set.Update(0.2f);
  set.Update(0.2f);
  for (int t = 0; t < set.GetTileCount(); ++t) {
    EXPECT_EQ(set.GetTileRectangle(static_cast<std::uint8_t>(t)),
              before[static_cast<std::size_t>(t)]);
  }
}

TEST(TileSetTest, GeneratedImages) {
  const auto gradient = TileSet::GenerateGradientImage(16, 8);
  ASSERT_EQ(gradient->Width, 128);
  ASSERT_EQ(gradient->Height, 128);
  // Samples a pixel inside the tile instead of its corner. There are 16 tiles of 8 pixels in a
  // row, so tile 17 would be read at (11, 13).
  const auto at = [&](int tile) {
    return gradient->GetPixel(tile % 16 * 8 + 3, tile / 16 * 8 + 5);
  };
  // Alpha grows by a sixteenth of 255 per tile and is truncated: tile 8 has 127.5, cut to 127, and
  // tile 15 has 239.06, cut to 239.
  EXPECT_EQ(at(0), KelColor(255, 255, 255, 0));
  EXPECT_EQ(at(8), KelColor(255, 255, 255, 127));
  EXPECT_EQ(at(15), KelColor(255, 255, 255, 239));
  for (const int empty : {16, 100, 255}) EXPECT_EQ(at(empty), KelColor::Transparent) << empty;

  const auto colors = TileSet::GenerateColorTileImage({KelColor(10, 20, 30), KelColor::Blue}, 4);
  EXPECT_EQ(colors->Width, 8);
  EXPECT_EQ(colors->Height, 4);
  // The colours keep their red, green and blue, but the result has alpha 32 whatever was passed
  // in. The two pixels lie on either side of the border between the tiles.
  EXPECT_EQ(colors->GetPixel(3, 3), KelColor(10, 20, 30, 32));
  EXPECT_EQ(colors->GetPixel(4, 0), KelColor(0, 0, 255, 32));
}

TEST(TileSetTest, TriggerLabelsAreCopiedFromTheFontsOwnPixels) {
  KelUI::DefaultScale = 1;
  const auto font = TileArt::MakeSmallFont();
  auto door = std::make_shared<TriggerType>();
  door->TriggerString = "A";
  door->TriggerTile = 17;
  constexpr int size = 8;
  const auto image = TileSet::GenerateAlphanumericTileImage({door}, *font, size);
  ASSERT_EQ(image->Width, 16 * size);

  float w = 0;
  float h = 0;
  font->MeasureString("A", w, h);
  // Tile 17 is column 1, row 1, so its corner is at (size, size). The label is centred from its
  // measured size, with the halves cut to whole pixels.
  const int x = size + (size - TruncateToInt(w)) / 2;
  const int y = size + (size - TruncateToInt(h)) / 2;
  // "A" is 010 / 101 / 111 / 101 / 101 in white.
  const std::array<int, 5> rows = {2, 5, 7, 5, 5};
  for (int gy = 0; gy < 5; ++gy) {
    for (int gx = 0; gx < 3; ++gx) {
      // The highest of the three bits is the left pixel: 2 is 010, so only the middle one is ink.
      // Where the glyph has no ink, the tile's dark background must remain.
      const bool ink = (rows[static_cast<std::size_t>(gy)] >> (2 - gx)) & 1;
      EXPECT_EQ(image->GetPixel(x + gx, y + gy), ink ? KelColor::White : KelColor(0, 0, 0, 60))
          << gx << ", " << gy;
    }
  }
  EXPECT_EQ(image->GetPixel(size, size), KelColor(0, 0, 0, 60));
  // Tiles without a trigger are red, including both neighbours of tile 17.
  for (const int tile : {0, 16, 18, 255}) {
    EXPECT_EQ(image->GetPixel(tile % 16 * size, tile / 16 * size), KelColor::Red) << tile;
  }
}

TEST(TileSetTest, ALabelWiderThanTheImageIsCutAtItsEdge) {
  KelUI::DefaultScale = 1;
  const auto font = TileArt::MakeSmallFont();
  // The last tile of the top row: the text starts above the image and runs off its right edge.
  auto wide = std::make_shared<TriggerType>();
  wide->TriggerString = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  wide->TriggerTile = 15;
  std::shared_ptr<KelImage> image;
  ASSERT_NO_THROW(image = TileSet::GenerateAlphanumericTileImage({wide}, *font, 4));
  EXPECT_EQ(image->Width, 64);
  EXPECT_EQ(image->Height, 64);
  // Its five rows are 0 to 4. Nothing of it lands in the rows below, as it would if it wrapped
  // round the right edge.
  for (int y = 5; y < 8; ++y) {
    for (int x = 0; x < 64; ++x) ASSERT_EQ(image->GetPixel(x, y), KelColor::Red) << x << ", " << y;
  }
  // The red rows above would also pass if no label had been drawn, so this makes sure that the
  // visible part is there.
  int inked = 0;
  for (int x = 0; x < 64; ++x) inked += image->GetPixel(x, 1) == KelColor::White ? 1 : 0;
  EXPECT_GT(inked, 10);
}

TEST(TileSetTest, RegistryReplacesByNameAndUpdatesEverySet) {
  TileContext::ClearTileSets();
  const auto context = Context(4);
  const auto first = std::make_shared<TileSet>(std::make_shared<KelImage>(8, 4), context);
  const auto second = std::make_shared<TileSet>(std::make_shared<KelImage>(8, 4), context);
  const auto other = std::make_shared<TileSet>(std::make_shared<KelImage>(8, 4), context);
  TileContext::AddTileSet("Ground", first);
  TileContext::AddTileSet("Ground", second);
  TileContext::AddTileSet("Water", other);
  EXPECT_EQ(TileContext::GetTileSet("Ground"), second);
  EXPECT_EQ(TileContext::GetTileSet("Lava"), nullptr);

  for (const auto& set : {second, other}) {
    set->TileAnimations.push_back(Strip(0, 0, 2, 0.1f));
  }
  // The sets were built with another context, yet a fresh one reaches them, because the registry
  // belongs to the class and not to an instance.
  TileContext().UpdateTileSets(0.2f);
  EXPECT_EQ(second->GetTileRectangle(0).X, 4);
  EXPECT_EQ(other->GetTileRectangle(0).X, 4);
  TileContext::ClearTileSets();
  EXPECT_EQ(TileContext::GetTileSet("Ground"), nullptr);
}

}  // namespace
}  // namespace Testing
