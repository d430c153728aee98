/*
 * Loads manifests, pictures, fonts and sounds into a KelGame and checks what it returns for their
 * names. A test writes small content files where it needs them, calls a loader and then looks up
 * the results. Lookups of unknown names differ: GetImage gives something empty, while GetFont and
 * GetSound throw std::out_of_range. Loader failures are compared by a part of their message.
 */
#include <gmock/gmock.h>

#include "engine/core/SmallContent.h"
#include "engine/core/content/ImageManifest.h"
#include "engine/core/content/ImageRegistry.h"
#include "engine/core/sound/KelSound.h"
#include "engine/draw/KelImage.h"

namespace Testing {
namespace {

using namespace Kelvane;
using testing::ElementsAre;
using testing::HasSubstr;

auto ThrowsAbout(const std::string& text) {
  return testing::ThrowsMessage<std::exception>(HasSubstr(text));
}

class ContentRegistryTest : public SmallContentFixture {
 protected:
  ImageManifest ReadManifest() {
    return game.DeserializeXml<ImageManifest>("Textures/ImageManifest.xml");
  }

  KelGame& game = StartGame();
};

TEST_F(ContentRegistryTest, AManifestRegistersSpritesAnimationsAndFonts) {
  game.LoadImageManifest(ReadManifest());

  const auto green = FindImage("Green");
  ASSERT_TRUE(green);
  EXPECT_EQ(green->BaseImage, game.GetImage("Sheet"));
  EXPECT_EQ(std::tie(green->XOffset, green->Width, green->SpriteWidth, green->SpriteHeight),
            std::tuple(8, 8, 4, 2));

  EXPECT_FALSE(game.GetAnimations("Red"));
  ASSERT_TRUE(game.GetAnimations("Green") && game.GetAnimationCoordinates("Green"));
  const KelAnimationSequence& walk = game.GetAnimations("Green")->at(0);
  EXPECT_THAT(walk.Frames, ElementsAre(1, -2));
  EXPECT_TRUE(walk.Loop && walk.FlipVertically && walk.AnimationSpeed == 5);
  const auto* marker = game.GetAnimationCoordinates("Green")->at(0).GetCoordinates(KelColor::Red);
  ASSERT_TRUE(marker);
  EXPECT_THAT(marker->Coordinates, ElementsAre(Point(3, 4)));

  const auto font = game.GetFont("Block-1");
  EXPECT_EQ(font->GetGlyph('B'), (KelFontGlyph{'B', 8, 0, 8, 8}));
  // É takes two bytes in UTF-8 but must end up as one glyph, here in the first cell of the second
  // row.
  EXPECT_EQ(font->GetGlyph(U'É'), (KelFontGlyph{u'É', 0, 8, 8, 8}));
  EXPECT_EQ(font->LineSpacing, -1);
}

TEST_F(ContentRegistryTest, APrefixNamesImagesSheetsAndMasksButNotSprites) {
  // The mask's file name is made of the prefix, the sheet name and Mask. The sheet is 8 pixels
  // wide, so one byte holds a row, lowest bit leftmost: 0x02 marks (1, 0) and 0x01 marks (0, 1).
  WriteContent("Textures/hdWallsMask.bytes", "\x02\x01");
  game.LoadImageManifest(
      {.Entries = {{.ImageName = "Missing"},
                   {.ImageName = "Sheet", .UsedWidth = 5, .UsedHeight = 3}},
       .SpriteSheets = {{.SpriteSheetName = "Walls",
                         .SpriteSheetWidth = 8,
                         .SpriteSheetHeight = 2,
                         .HasImageMask = true,
                         .Sprites = {{.ImageName = "Wall", .Width = 8, .Height = 2}}}}},
      "hd");

  // An entry without a picture is skipped without an exception, and the plain name Sheet stays
  // unknown because the image is registered as hdSheet.
  EXPECT_FALSE(game.GetImage("hdMissing") || game.GetImage("Sheet") || game.GetImage("hdWalls"));
  ASSERT_TRUE(game.GetImage("hdSheet") && game.GetImage("Wall"));
  EXPECT_EQ(game.GetImage("hdSheet")->GetBounds(), Rectangle(0, 0, 5, 3));
  const auto wall = game.GetImage("Wall");
  EXPECT_TRUE(wall->GetMask(1, 0) && wall->GetMask(0, 1));
  EXPECT_FALSE(wall->GetMask(0, 0) || wall->GetMask(1, 1));
}

TEST_F(ContentRegistryTest, AManifestThatCannotBeLoadedSaysWhy) {
  // The lambdas capture nothing, so they convert to plain function pointers. With picture and mask
  // both gone, the message adds the mask's failure in parentheses. The emoji lies above U+FFFF,
  // beyond a single 16-bit code unit.
  const std::pair<void (*)(ImageManifestSpriteSheet&), std::string> faults[] = {
      {[](auto& sheet) { sheet.SpriteSheetName = "Gone"; },
       "Unable to load spritesheet image: Gone"},
      {[](auto& sheet) { sheet.HasImageMask = true; }, "SheetMask.bytes"},
      {[](auto& sheet) {
         sheet.SpriteSheetName = "Gone";
         sheet.HasImageMask = true;
       },
       "Unable to load spritesheet image: Gone (The content \"Textures/GoneMask.bytes\""},
      {[](auto& sheet) { sheet.Fonts[0].GlyphsPerRow = 0; }, "Block-1: GlyphsPerRow"},
      {[](auto& sheet) { sheet.Fonts[0].GlyphString += "\U0001F600"; }, "Block-1: GlyphString"},
      {[](auto& sheet) { sheet.Fonts[0].IsFixedWidth = false; }, "Block-1"},
      {[](auto& sheet) { sheet.Fonts[0].Scale = 7; }, "Block-7"},
  };
  for (const auto& [damage, message] : faults) {
    // A fresh manifest for each fault keeps the damages from adding up.
    ImageManifest manifest = ReadManifest();
    damage(manifest.SpriteSheets.at(0));
    EXPECT_THAT([&] { game.LoadImageManifest(manifest); }, ThrowsAbout(message));
  }
}

TEST_F(ContentRegistryTest, DamagedFilesAreNamed) {
  // In turn: an element that is not closed, an entry that lacks its name, and a width that is no
  // number.
  for (const std::string entry : {"<ImageName>A", "<UsedWidth>3</UsedWidth>",
                                  "<ImageName>A</ImageName><UsedWidth>wide</UsedWidth>"}) {
    WriteContent("Textures/ImageManifest.xml",
                 "<ImageManifest><Entries><ImageManifestEntry>" + entry +
                     "</ImageManifestEntry></Entries></ImageManifest>");
    EXPECT_THAT([&] { ReadManifest(); }, ThrowsAbout("ImageManifest.xml")) << entry;
  }
  WriteContent("Textures/Torn.png", "not a picture");
  EXPECT_THAT([&] { game.AddImage("Torn"); }, ThrowsAbout("Torn"));
  // The w area reaches the right and bottom edges, so no m border closes the glyph.
  WriteImage("Fonts/Open.png", {"mmm", "mww", "mww"});
  EXPECT_THAT([&] { game.AddFont("Open"); }, ThrowsAbout("Fonts/Open"));
  EXPECT_THAT([&] { game.AddFont("Gone"); }, ThrowsAbout("Fonts/Gone"));
}

TEST_F(ContentRegistryTest, ScaledFontsAreSharedByTypefaceAndScale) {
  WriteImage("Textures/Thin-3.png", {"mmmm", "mwmm", "mmmm"});
  WriteImage("Textures/Wide-3.png", {"mmmm", "mwwm", "mmmm"});
  KelGame::PixelScale = 3;
  EXPECT_EQ(game.AddScaledFont("Body", "Thin", 1), 3);
  // 1.2 times the pixel scale of 3 is 3.6, which ends up at scale 3 and so shares the font of
  // Body. Title has the same scale but another typeface, so it gets its own.
  game.AddScaledFont("Note", "Thin", 1.2f);
  game.AddScaledFont("Title", "Wide", 1);
  EXPECT_EQ(game.GetFont("Note"), game.GetFont("Body"));
  EXPECT_EQ(game.GetFont("Title")->GetFontImage(), game.GetImage("Wide-3"));
  EXPECT_EQ(game.GetFont("Title")->Spacing, -3);

  game.LoadImageManifest(ReadManifest());
  // 0.1 times 3 is 0.3, yet the scale does not drop below 1. Block-1 comes from the manifest, so
  // that has to be loaded first.
  EXPECT_EQ(game.AddScaledFont("Tiny", "Block", 0.1f), 1);
  EXPECT_THROW(game.GetFont("Huge"), std::out_of_range);
}

TEST_F(ContentRegistryTest, ThePrefixAppliesToAllContentButPlainText) {
  WriteContent("Notes/Hello.txt", "plain");
  WriteContent("Pack/Notes/Hello.txt", "packed");
  GetHost().ResourcePathPrefix = "Pack";
  // The backslash is taken as a separator, and the extension .any does not keep Hello.txt from
  // being found.
  EXPECT_EQ(game.OpenContentStream("Notes\\Hello.any")->ReadAllText(), "packed");
  EXPECT_EQ(game.ReadText("Notes\\Hello.txt"), "plain");
  EXPECT_FALSE(game.AddImage("Sheet"));
  EXPECT_THAT([&] { game.OpenContentStream("Notes/Bye.txt"); }, ThrowsAbout("Notes/Bye.txt"));
}

TEST_F(ContentRegistryTest, FreeingForgetsSoundsAndSilencesMusic) {
  const auto beep = game.AddSound("Beep");
  EXPECT_EQ(game.DuplicateSound("Click", "Beep"), beep);
  EXPECT_TRUE(game.AddMusic("First")->IsReadyToPlay());
  EXPECT_FALSE(game.AddSound("Missing")->IsReadyToPlay());

  game.FreeAllSounds();
  EXPECT_THROW(game.GetSound("Click"), std::out_of_range);
  // The handle outlives the freeing but can no longer play; music keeps its name, unlike sounds.
  EXPECT_FALSE(beep->IsReadyToPlay() || game.GetMusic("First")->IsReadyToPlay());
}

}  // namespace
}  // namespace Testing
