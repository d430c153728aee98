#include <gtest/gtest.h>

#include "engine/core/KelGame2D.h"
#include "engine/core/content/ImageManifest.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelImage.h"
#include "support/game/GameFixture.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// A 2D game keeps its pixel scale of 6 and asks for the app's font by scale, as the app does.
class AppFontTest : public GameFixture {
 protected:
  void SetUp() override {
    KelGame2D& game = StartGame<KelGame2D>();
    ASSERT_EQ(KelGame::PixelScale, 6);
    game.LoadImageManifest(game.DeserializeXml<ImageManifest>("Textures/ImageManifest.xml"));
  }
};

TEST_F(AppFontTest, EverySizeUpToThePixelScaleIsTheSheetFontEnlarged) {
  KelGame& game = GetGame();
  ASSERT_EQ(game.AddScaledFont("Unit", "04b25", 1.0f / 6), 1);
  const KelFont& unit = *game.GetFont("Unit");
  unit.GetFontImage()->CacheData();
  struct Case {
    float multiplier;
    int scale;
  };
  for (const Case c : {Case{1, 6}, Case{0.5f, 3}, Case{0.34f, 2}}) {
    ASSERT_NO_THROW(EXPECT_EQ(game.AddScaledFont("MainFont", "04b25", c.multiplier), c.scale));
    const KelFont& font = *game.GetFont("MainFont");
    font.GetFontImage()->CacheData();
    EXPECT_EQ(font.Glyphs.size(), unit.Glyphs.size()) << c.scale;
    EXPECT_EQ(font.Spacing, -c.scale);
    for (const char character : {'A', 'j', '~'}) {
      const KelFontGlyph big = font.GetGlyph(character);
      const KelFontGlyph small = unit.GetGlyph(character);
      ASSERT_EQ(big.Width, small.Width * c.scale) << character << c.scale;
      ASSERT_EQ(big.Height, small.Height * c.scale) << character << c.scale;
      int differing = 0;
      for (int y = 0; y < big.Height; ++y) {
        for (int x = 0; x < big.Width; ++x) {
          differing += font.GetFontImage()->GetPixel(big.X + x, big.Y + y) !=
                       unit.GetFontImage()->GetPixel(small.X + x / c.scale, small.Y + y / c.scale);
        }
      }
      EXPECT_EQ(differing, 0) << character << c.scale;
    }
    float bigWidth = 0, bigHeight = 0, smallWidth = 0, smallHeight = 0;
    font.MeasureString("Hello, tiles", 1, bigWidth, bigHeight);
    unit.MeasureString("Hello, tiles", 1, smallWidth, smallHeight);
    EXPECT_EQ(bigWidth, smallWidth * c.scale);
    EXPECT_EQ(bigHeight, smallHeight * c.scale);
  }
}

}  // namespace
}  // namespace Testing
