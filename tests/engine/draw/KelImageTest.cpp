/*
 * Tests images, their pixel copies in memory, the pattern generators and the masks read from
 * images. An image's texture and its copy are separate: edits go to the copy and reach the texture
 * only through UpdateImageData, so the tests compare GetPixel with TextureOf to tell them apart.
 * Sprites are views of part of a sheet and work on the sheet's copy and texture.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/draw/KelDummyImage.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelImageGen.h"
#include "engine/draw/KelMask.h"
#include "engine/draw/KelRenderTarget.h"
#include "engine/draw/Pictures.h"
#include "host/Log.h"
#include "math/Point.h"

namespace Kelvane {
namespace {

using namespace Testing;

TEST(KelImage, ConvertsBetweenTopDownAndBottomUpRows) {
  const auto image = ImageOf({"rgb", "wky"});
  // The platform layout starts with the bottom row, so index 0 is the 'w' below and index 5 = 2 +
  // 3 * 1 is the 'b' at the top right.
  EXPECT_EQ(image->GetPlatformColorData()[0], KelColor::White.ToNativeColor());
  EXPECT_EQ(image->GetPlatformColorData()[5], KelColor::Blue.ToNativeColor());
  EXPECT_EQ(image->GetData(), ColorsOf({"rgb", "wky"}));
  // GetData hands out the colours without leaving a copy behind, while SetData with true keeps
  // one, which GetPixel needs.
  EXPECT_FALSE(image->HaveData());

  image->SetData(ColorsOf({"ykw", "bgr"}), true);
  EXPECT_EQ(TextureOf(*image), (Picture{"ykw", "bgr"}));
  EXPECT_EQ(image->GetPixel(2, 1), KelColor::Red);
}

TEST(KelImage, EditsASpriteInPlaceAndLeavesItsNeighbours) {
  for (const bool platformLayout : {true, false}) {
    const auto sheet = ImageOf({"wwww", "wwww", "wwww"});
    const auto sprite = SpriteOn(sheet, {1, 1, 2, 2});
    // The casts give both branches the type void, whatever the two calls return. The edits must
    // work the same from either layout.
    platformLayout ? void(sprite->CachePlatformColorData()) : void(sprite->CacheData());

    sprite->ClearImageData();
    sprite->SetPixel(0, 0, KelColor::Red);
    sprite->SetPenColor(KelColor::Blue);
    sprite->SetPixel(1, 1);
    EXPECT_THROW(sprite->SetPixel(2, 0), std::out_of_range);
    EXPECT_EQ(sheet->GetPixel(1, 1), KelColor::Red) << "the copy is shared";
    EXPECT_EQ(TextureOf(*sheet), (Picture{"wwww", "wwww", "wwww"})) << "not uploaded yet";

    sprite->UpdateImageData();
    // Destroying the sprite must leave the sheet's texture alive, as the next check reads it.
    sprite->Destroy();
    EXPECT_EQ(TextureOf(*sheet), (Picture{"wwww", "wr.w", "w.bw"}));
  }
}

TEST(KelImage, AWholeImageIsEditedAllOverItsTextureWhateverSizeItShows) {
  KelImage image(3, 1, true);
  // The narrower Width does not limit the edits: pixel (2, 0) can still be set.
  image.Width = 1;
  image.ClearImageData(KelColor::Green);
  image.SetPixel(2, 0, KelColor::Red);
  image.UpdateImageData();
  EXPECT_EQ(TextureOf(image), Picture{"ggr"});
}

TEST(KelImage, ReadsATextureBackOnceAndSaysSo) {
  std::vector<std::string> log;
  Host::SetLogSink([&](Host::LogLevel, std::string_view line) { log.emplace_back(line); });
  const auto sheet = ImageOf({"rgb", "wky"});
  SpriteOn(sheet, {0, 0, 1, 1})->CachePlatformColorData();
  SpriteOn(sheet, {1, 0, 1, 1})->CachePlatformColorData();
  sheet->GetData();
  // The sink refers to the local log, so it is removed before that goes out of scope.
  Host::SetLogSink({});
  // One line for three requests: the first sprite reads the whole 3 × 2 texture, and the others
  // use that copy.
  EXPECT_THAT(log, testing::ElementsAre(
                       testing::AllOf(testing::StartsWith("** "), testing::EndsWith("3x2"))));
}

TEST(KelImage, RefusesWhatItCannotDo) {
  const auto image = ImageOf({"rg", "bw"});
  EXPECT_THROW(image->GetPixel(0, 0), std::logic_error) << "no copy";
  EXPECT_THROW(image->UpdateImageData(), std::logic_error);
  image->CachePlatformColorData();
  // Each point breaks one bound. Counted row by row, (-1, 1) would be index 1 and (2, 0) index 2,
  // both within the four pixels, so checking the index alone would not be enough.
  for (const auto [x, y] : {Point(-1, 1), Point(2, 0), Point(0, -1), Point(0, 2)}) {
    EXPECT_THROW(image->GetPixel(x, y), std::out_of_range);
    EXPECT_THROW(image->SetPixel(x, y, KelColor::Red), std::out_of_range);
    EXPECT_THROW(image->GetMask(x, y), std::out_of_range);
  }
  // Three bits for four pixels: (1, 1) would need the fourth.
  image->BitMask = std::make_shared<std::vector<bool>>(3);
  EXPECT_THROW(image->GetMask(1, 1), std::out_of_range) << "a short bit mask";
  EXPECT_THROW(image->SetData(ColorsOf({"rgb"})), std::invalid_argument);
  EXPECT_THROW(KelImage::FromColorData(ColorsOf({}), 0, 3), std::invalid_argument);

  image->UpdateImageData(true);
  EXPECT_THROW(image->EncodeToPNG(), std::logic_error);
  EXPECT_THROW(KelRenderTarget(2, 2).GetData(), std::logic_error);
  EXPECT_THROW(KelDummyImage(2, 2).UpdateImageData(), std::logic_error);
}

TEST(KelImage, SurvivesAPngFile) {
  const std::vector<std::uint8_t> file = ImageOf({"rg.", "bwk"})->EncodeToPNG();
  std::istringstream stream(std::string(file.begin(), file.end()));
  EXPECT_EQ(TextureOf(KelImage(stream)), (Picture{"rg.", "bwk"}));
  // 20 bytes end in the middle of the PNG header chunk.
  EXPECT_THROW(KelImage(std::span(file).first(20)), std::runtime_error);
}

TEST(KelImageGen, DrawsItsPatterns) {
  using namespace KelImageGen;
  const KelColor red = KelColor::Red;
  const KelColor blue = KelColor::Blue;
  EXPECT_EQ(TextureOf(*CreateSinglePixelImage(red)), Picture{"r"});
  EXPECT_EQ(TextureOf(*CreateRectangleImage(4, 3, red, blue)), (Picture{"rrrr", "rbbr", "rrrr"}));
  // A border of 2 on each side leaves no inside in a 3 pixel square.
  EXPECT_EQ(TextureOf(*CreateRectangleImage(3, 3, red, 2, blue)), Picture(3, "rrr"));
  // 2 rows and 3 columns of cells 2 pixels wide make a 6 × 4 image.
  EXPECT_EQ(TextureOf(*CreateGridImage(2, 3, 2, red, blue)),
            (Picture{"rrbbrr", "rrbbrr", "bbrrbb", "bbrrbb"}));

  const auto source = ImageOf({"r.g.k", ".....", "b.w.k", ".....", "kkkkk"});
  // Each block gives its top left pixel, not an average. 5 / 2 leaves 2 whole blocks a side, so
  // the last row and column are dropped.
  EXPECT_EQ(TextureOf(*GetPixelatedImage(*source, 2)), (Picture{"rg", "bw"}));
  EXPECT_THROW(GetPixelatedImage(*source, 0), std::invalid_argument);
  EXPECT_THROW(GetPixelatedImage(*source, 6), std::invalid_argument);

  std::vector<Host::Color32> pixels(6);
  SetTexturePixel(pixels, 3, 1, 1, red);
  // This index is plain x + width * y, 1 + 3 * 1 = 4, with no turning of the rows.
  EXPECT_EQ(pixels[4], red.ToNativeColor());
  EXPECT_THROW(GetTexturePixel(pixels, 3, 0, 2), std::out_of_range);
}

TEST(KelMask, MirrorsWithinItsRectangleOfTheSheet) {
  KelMask mask(SpriteOn(ImageOf({"kkk", "krg", "kb."}), {1, 1, 2, 2}));
  mask.MaskRectangle.Width = mask.MaskRectangle.Height = 2;
  // 1 mirrors left to right, 2 top to bottom and 3 both. The black border of the sheet would show
  // up if the mirroring went beyond the sprite.
  const std::pair<int, Picture> cases[] = {
      {0, {"rg", "b."}}, {1, {"gr", ".b"}}, {2, {"b.", "rg"}}, {3, {".b", "gr"}}};
  for (const auto& [flags, expected] : cases) {
    mask.SpriteEffects = static_cast<SpriteEffects>(flags);
    EXPECT_EQ(PictureOf(2, 2, [&](int x, int y) { return mask.GetPixel(x, y); }), expected);
  }
  EXPECT_FALSE(mask.GetMask(50, 50));
}

TEST(KelMask, TakesTheBitMaskBeforeTheAlpha) {
  // Without a bit mask only full alpha counts: 255 is in the mask, 254 is not.
  const std::vector<KelColor> colors{KelColor(9, 9, 9, 255), KelColor(9, 9, 9, 254)};
  const auto image = KelDummyImage::FromColorDataNoTexture(colors, 2, 1);
  EXPECT_TRUE(KelMask(image).GetMask(0, 0));
  EXPECT_FALSE(KelMask(image).GetMask(1, 0));

  image->BitMask = std::make_shared<std::vector<bool>>(std::vector{false, true});
  EXPECT_FALSE(image->GetMask(0, 0));
  // The sprite's pixel (0, 0) is the image's second one, whose bit is set. It reads as white, not
  // as its own colour.
  EXPECT_EQ(KelMask(SpriteOn(image, {1, 0, 1, 1})).GetPixel(0, 0), KelColor::White);
}

}  // namespace
}  // namespace Kelvane
