/*
 * Checks how tiled drawing cuts an area into pieces, using a context that records each piece as a
 * position and a source rectangle.
 */
#include <gtest/gtest.h>

#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/RecordingContext.h"

namespace Kelvane {
namespace {

using namespace Testing;

DrawnPieces Tile(const std::shared_ptr<KelImage>& image, float x, float y, const Rectangle& area) {
  RecordingContext context;
  context.DrawImageTiled(image, x, y, 0, area, KelColor::White, 1, SpriteEffects::None);
  return context.Pieces;
}

TEST(DrawImageTiled, CoversExactlyItsAreaFromAnyPhaseAndPosition) {
  const auto image = std::make_shared<KelImage>(16, 16);
  // Starting 4 pixels into a 16 pixel tile leaves 12 for the first piece, then come a full 16 and
  // the last 12 of the 40.
  EXPECT_EQ(Tile(image, 100, 50, {4, 0, 40, 16}),
            (DrawnPieces{
                {100, 50, {4, 0, 12, 16}}, {112, 50, {0, 0, 16, 16}}, {128, 50, {0, 0, 12, 16}}}));
  EXPECT_EQ(
      Tile(image, 24.2f, 0.9f, {0, 0, 40, 16}),
      (DrawnPieces{{24, 0, {0, 0, 16, 16}}, {40, 0, {0, 0, 16, 16}}, {56, 0, {0, 0, 8, 16}}}));
  // Positions lose their fraction toward zero, so -3.5 becomes -3. Source y -4 wraps to 12, which
  // gives 4 rows up to the tile's end and then 14 more, 18 in all.
  EXPECT_EQ(Tile(image, -3.5f, 0, {2, -4, 5, 18}),
            (DrawnPieces{{-3, 0, {2, 12, 5, 4}}, {-3, 4, {2, 0, 5, 14}}}));
}

TEST(DrawImageTiled, DrawsOnceWhatNeedsNoRepeating) {
  const Rectangle area(1, 2, 40, 30);
  // The area is passed on whole, even where it reaches past the image, as it does for the 1 pixel
  // wide image and the one with CanTile set.
  const DrawnPieces once{{7, 8, area}};
  EXPECT_EQ(Tile(std::make_shared<KelImage>(40, 30), 7.9f, 8.9f, area), once);
  EXPECT_EQ(Tile(std::make_shared<KelImage>(1, 16), 7, 8, area), once);
  const auto tileable = std::make_shared<KelImage>(16, 16);
  tileable->CanTile = true;
  EXPECT_EQ(Tile(tileable, 7, 8, area), once);
  EXPECT_THROW(Tile(nullptr, 7, 8, area), std::invalid_argument);
}

}  // namespace
}  // namespace Kelvane
