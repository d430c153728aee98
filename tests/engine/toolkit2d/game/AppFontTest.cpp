/*
 * Checks that a font made for a pixel scale equals the sheet's own font enlarged by that whole
 * number. The first test compares glyph sizes, pixels and text measures directly for several
 * scales. The second draws the same word both ways in a running game and compares the two places
 * in a screenshot. Both rest on a pixel scale of 6.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/KelGame2D.h"
#include "engine/core/content/ImageManifest.h"
#include "engine/core/scene/KelPixelScene.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelImage.h"
#include "engine/toolkit2d/scene/KelText.h"
#include "support/ui/UIDriver.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// A 2D game that keeps its pixel scale of 6 and asks for the app's font by scale, as the app
/// does. It shows one word in that font, and the same word in the sheet's own font enlarged.
class FontGame : public KelGame2D {
 public:
  using KelGame2D::KelGame2D;

  void LoadContent() override {
    KelGame2D::LoadContent();
    // The manifest is loaded before the white pixel and the fonts below are asked for, as they are
    // looked up by name.
    LoadImageManifest(DeserializeXml<ImageManifest>("Textures/ImageManifest.xml"));
    SetSingleWhitePixelImage(GetImage("SingleWhitePixel"));
    // The result is the whole scale chosen, 6 here. The multiplier of one sixth below brings the
    // other font to 1, the size of the sheet.
    Scale = AddScaledFont("MainFont", "04b25", 1);
    AddScaledFont("Unit", "04b25", 1.0f / 6);
    DefaultFont = GetFont("MainFont");
    const auto scene = std::make_shared<KelPixelScene>();
    PushScene(scene);
    // Both words start at the same x, and their y of 12 and 120 are repeated in the screenshot
    // test, so they must be changed together.
    Large->X = Enlarged->X = 12;
    Large->Y = 12;
    Enlarged->Y = 120;
    Large->SetFont(GetFont("MainFont"));
    Enlarged->SetFont(GetFont("Unit"));
    Enlarged->SetScale(static_cast<float>(Scale));
    scene->AddObject(Large);
    scene->AddObject(Enlarged);
  }

  int Scale = 0;
  std::shared_ptr<KelText> Large = std::make_shared<KelText>("Tile");
  std::shared_ptr<KelText> Enlarged = std::make_shared<KelText>("Tile");
};

class AppFontTest : public UIDriver {};

TEST_F(AppFontTest, EverySizeUpToThePixelScaleIsTheSheetFontEnlarged) {
  KelGame2D& game = StartGame<KelGame2D>();
  ASSERT_EQ(KelGame::PixelScale, 6);
  game.LoadImageManifest(game.DeserializeXml<ImageManifest>("Textures/ImageManifest.xml"));
  ASSERT_EQ(game.AddScaledFont("Unit", "04b25", 1.0f / 6), 1);
  const KelFont& unit = *game.GetFont("Unit");
  unit.GetFontImage()->CacheData();
  struct Case {
    float multiplier;
    int scale;
  };
  // The multiplier is applied to the pixel scale of 6 and gives a whole number: 0.34 makes 2.04,
  // which becomes 2.
  for (const Case c : {Case{1, 6}, Case{0.5f, 3}, Case{0.34f, 2}}) {
    // The name is used again in each round, so the font is fetched after this call to get the one
    // just made.
    ASSERT_NO_THROW(EXPECT_EQ(game.AddScaledFont("MainFont", "04b25", c.multiplier), c.scale));
    const KelFont& font = *game.GetFont("MainFont");
    font.GetFontImage()->CacheData();
    EXPECT_EQ(font.Glyphs.size(), unit.Glyphs.size()) << c.scale;
    EXPECT_EQ(font.Spacing, -c.scale);
    for (const char character : {'A', 'j', '~'}) {
      const KelFontGlyph big = font.GetGlyph(character);
      const KelFontGlyph small = unit.GetGlyph(character);
      // The sizes are asserted before the pixels are compared, as the loop would otherwise read
      // outside the small glyph.
      ASSERT_EQ(big.Width, small.Width * c.scale) << character << c.scale;
      ASSERT_EQ(big.Height, small.Height * c.scale) << character << c.scale;
      int differing = 0;
      for (int y = 0; y < big.Height; ++y) {
        for (int x = 0; x < big.Width; ++x) {
          // The division maps a block of screen pixels to one pixel of the sheet: at a scale of 3,
          // x 0 to 2 read column 0 and 3 to 5 read column 1.
          differing += font.GetFontImage()->GetPixel(big.X + x, big.Y + y) !=
                       unit.GetFontImage()->GetPixel(small.X + x / c.scale, small.Y + y / c.scale);
        }
      }
      EXPECT_EQ(differing, 0) << character << c.scale;
    }
    float bigWidth = 0, bigHeight = 0, smallWidth = 0, smallHeight = 0;
    font.MeasureString("Hello, tiles", 1, bigWidth, bigHeight);
    unit.MeasureString("Hello, tiles", 1, smallWidth, smallHeight);
    // Measuring a whole string also covers the spacing between glyphs, which the comparison of
    // single glyphs leaves out.
    EXPECT_EQ(bigWidth, smallWidth * c.scale);
    EXPECT_EQ(bigHeight, smallHeight * c.scale);
  }
}

TEST_F(AppFontTest, A2DGameDrawsTextInTheFontOfItsScale) {
  FontGame& game = StartGame<FontGame>();
  ASSERT_EQ(game.Scale, 6);
  Step(2);
  SaveScreenshot("app-font-2d");
  const Screenshot shot = Capture();
  const auto width = static_cast<int>(game.Large->Width);
  const auto height = static_cast<int>(game.Large->Height);
  ASSERT_EQ(width, static_cast<int>(game.Enlarged->Width));
  ASSERT_GT(height, 0);
  // The lower word must end above the bottom of the screenshot, or the loop would read pixels
  // outside it.
  ASSERT_LT(game.Enlarged->Y + game.Enlarged->Height, static_cast<float>(shot.GetHeight()));
  int differing = 0;
  int lit = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Host::Color32 large = shot.At(12 + x, 12 + y);
      const Host::Color32 enlarged = shot.At(12 + x, 120 + y);
      differing += large.R != enlarged.R || large.G != enlarged.G || large.B != enlarged.B;
      lit += large.R > 200;
    }
  }
  EXPECT_EQ(differing, 0);
  // Two blank areas would be equal too, so enough bright pixels are required. One sheet pixel
  // covers 6 * 6 = 36 on the screen, which makes this more than 20 of them.
  EXPECT_GT(lit, 36 * 20) << "the word shows";
}

}  // namespace
}  // namespace Testing
