/*
 * Loads the images, font, sounds and music that ship with the program and checks the properties
 * their users depend on, such as size, distinct looks and a clean loop. The fixture starts a game
 * and loads the image manifest before each test, and the tests then fetch images by name and
 * compare them as strings of pixels. Sounds are first added through the game and then loaded again
 * as raw clips, whose samples are measured.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/core/content/ImageManifest.h"
#include "engine/core/sound/KelSound.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelImage.h"
#include "host/Audio.h"
#include "host/Resources.h"
#include "support/game/GameFixture.h"

namespace Kelvane {
namespace {

constexpr const char* kIcons = R"(
    ArrowDown ArrowIn ArrowLeft ArrowOut ArrowRight ArrowUp BlockToggle CameraCenterCursor
    CameraMove CameraRotate DiskLoad DiskSave DoIt DoIt2 DrawModeAdd DrawModeDelete DrawModePaint
    DrawModeSelect Help Info LogoFacebook LogoTwitter MainMenu MinimizeUI OptionsMenu Paste Redo
    SelectionAnchor SelectionCopy SelectionCut SelectionFill SelectionFillEdges
    SelectionFillOutline SelectionMirrorX SelectionMirrorY SelectionRotateLeft SelectionRotateRight
    SelectionSwitchCorner SunInclination SunRotation Text ToolModeBackground ToolModeColorPick
    ToolModeDraw ToolModeFill ToolModeLighting ToolModeRender ToolModeSelection Undo)";

constexpr const char* kNinePatches = R"(
    ButtonPressed ButtonUnpressed MiniMapOutline PanelOutline PopupOutline PopupOutlineNinePatch
    SelectionOutline Separator)";

constexpr const char* kOtherImages = R"(
    Button20x20Pressed Button20x20Unpressed ColorPickerCursor HorizontalSlider MaterialGlow
    MaterialTrans SingleWhitePixel VerticalPointer VerticalSlider
    ButtonA ButtonB ButtonX ButtonY ButtonAmazonA ButtonAmazonB ButtonAmazonX ButtonAmazonY
    ButtonCircle ButtonCross ButtonSquare ButtonTriangle ButtonOuyaA ButtonOuyaO ButtonOuyaU
    ButtonOuyaY ButtonWiiUA ButtonWiiUB ButtonWiiUX ButtonWiiUY
    Button3DSA Button3DSB Button3DSX Button3DSY)";

// Splits at any run of whitespace, so the line breaks and indents in the lists above carry no
// meaning.
std::vector<std::string> Words(const char* text) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

class ShippedContent : public Testing::GameFixture {
 protected:
  void SetUp() override {
    KelGame& game = StartGame();
    game.LoadImageManifest(game.DeserializeXml<ImageManifest>("Textures/ImageManifest.xml"));
  }

  // Throws instead of returning nothing, so a misspelt or absent name ends the test with that name
  // in the message. The pixels are cached here because the callers go on to read them one by one.
  KelImage& GetImage(const std::string& name) {
    const auto image = GetGame().GetImage(name);
    if (!image) throw std::runtime_error("No image is named " + name);
    image->CacheData();
    return *image;
  }

  // Four bytes for each pixel, row after row. The size is not part of the string: a 1x4 and a 2x2
  // image of a single colour give the same 16 bytes.
  std::string GetPixels(const std::string& name) {
    const KelImage& image = GetImage(name);
    std::string bytes;
    for (int y = 0; y < image.Height; ++y) {
      for (int x = 0; x < image.Width; ++x) {
        const KelColor color = image.GetPixel(x, y);
        for (const auto channel : {color.R, color.G, color.B, color.A}) bytes.push_back(channel);
      }
    }
    return bytes;
  }

  /// As the editor sets it up.
  KelFont& LoadFont() {
    GetGame().AddScaledFont("MainFont", "04b25", 1);
    KelFont& font = *GetGame().GetFont("MainFont");
    // The font is held by reference, so the doubled spacing also applies when MeasureString is
    // called on it later.
    font.LineSpacing *= 2;
    return font;
  }
};

/// The masked pixels of a glyph, which are what block letters are made of; a slash ends each row.
std::string Spell(const KelFont& font, char character) {
  // The glyph is a rectangle within the shared font image, hence the offsets. A 2x2 glyph with ink
  // only at its top left is spelt "#./../".
  const KelFontGlyph glyph = font.GetGlyph(character);
  std::string text;
  for (int y = 0; y < glyph.Height; ++y) {
    for (int x = 0; x < glyph.Width; ++x) {
      text += font.GetFontImage()->GetMask(glyph.X + x, glyph.Y + y) ? '#' : '.';
    }
    text += '/';
  }
  return text;
}

TEST_F(ShippedContent, IconsAreOneSizeAndAllDiffer) {
  std::map<std::string, std::string> namesByPixels;
  for (const std::string& name : Words(kIcons)) {
    EXPECT_EQ(GetImage(name).GetBounds(), Rectangle(0, 0, 16, 16)) << name;
    // When the pixels are already in the map, emplace leaves the first name in place and returns
    // its entry, so the message can name both icons of a pair.
    const auto [entry, isNew] = namesByPixels.emplace(GetPixels(name), name);
    EXPECT_TRUE(isNew) << name << " looks like " << entry->second;
  }
}

// An odd width has a single middle column, as 7 is 3 + 1 + 3. The border is half the width rounded
// down, so a panel outline may be 25 wide (25 / 2 = 12) but not 27.
TEST_F(ShippedContent, NinePatchesHaveAMiddleAndFitWhereTheyAreUsed) {
  for (const std::string& name : Words(kNinePatches)) {
    EXPECT_EQ(GetImage(name).Width % 2, 1) << name;
    EXPECT_EQ(GetImage(name).Height, GetImage(name).Width) << name;
  }
  // A button changes its image without a new layout.
  EXPECT_EQ(GetImage("ButtonPressed").Width, GetImage("ButtonUnpressed").Width);
  EXPECT_NE(GetPixels("ButtonPressed"), GetPixels("ButtonUnpressed"));
  // A panel keeps its contents 12 pixels from its edge.
  EXPECT_LE(GetImage("PanelOutline").Width / 2, 12);
}

TEST_F(ShippedContent, TheMaskMarksTheOpaquePixelsOfEveryOtherImage) {
  for (const std::string& name : Words(kOtherImages)) {
    const KelImage& image = GetImage(name);
    ASSERT_TRUE(image.BitMask) << name;
    for (int y = 0; y < image.Height; ++y) {
      for (int x = 0; x < image.Width; ++x) {
        // Only full opacity counts: a pixel with an alpha of 254 must be unmasked. The assertion
        // is fatal, so a bad mask gives one message instead of one for each pixel.
        ASSERT_EQ(image.GetMask(x, y), image.GetPixel(x, y).A == 255) << name;
      }
    }
  }
  // Four bytes are one pixel, so this checks the 1x1 size as well as the colour.
  EXPECT_EQ(GetPixels("SingleWhitePixel"), "\xff\xff\xff\xff");
}

TEST_F(ShippedContent, TheFontHasAShapeOfItsOwnForEveryPrintableCharacter) {
  const KelFont& font = LoadFont();
  // From ' ' (32) to '~' (126) there are 126 - 32 + 1 = 95 characters.
  ASSERT_EQ(font.Glyphs.size(), 95u);
  std::map<std::string, char> charactersByShape;
  for (char character = ' '; character <= '~'; ++character) {
    const std::string shape = Spell(font, character);
    // Comparing the two truths covers both directions: the space must be blank, and no other
    // character may be.
    EXPECT_EQ(shape.find('#') == shape.npos, character == ' ') << character;
    // Cells overlap by a column, so ink at their sides would touch the next letter.
    EXPECT_EQ(shape.find("#/"), shape.npos) << character;
    EXPECT_EQ(shape.find("/#"), shape.npos) << character;
    const auto [entry, isNew] = charactersByShape.emplace(shape, character);
    EXPECT_TRUE(isNew) << character << " looks like " << entry->second;
  }
  // Twelve rows of four: the dot, a gap, the stem and the hook, which bends left just above an
  // empty last row.
  EXPECT_EQ(Spell(font, 'j'), "..../..../..#./..../..#./..#./..#./..#./..#./..#./.#../..../");
}

TEST_F(ShippedContent, APageOfHelpFitsTheSmallestScreen) {
  // As many lines and gaps as the page about rendering, and every line its longest.
  std::string page = "Render";
  for (int line = 1; line < 15; ++line) {
    page += line % 3 == 0 ? "\n\n" : "\n";
    page += "  change render quality settings and alter the lighting and background";
  }
  const KelFont& font = LoadFont();
  float width = 0;
  float height = 0;
  font.MeasureString(page, 1, width, height);
  // The height below counts this padding three times: above the text, between text and button, and
  // under the button. An outline 9 wide would give 5 + 4 = 9, leaving 426 - 18 = 408 pixels for
  // the widest line.
  const int padding = 5 + GetImage("PopupOutline").Width / 2;
  const int buttonHeight = font.GetRowHeight() + 4;
  EXPECT_LE(width + 2 * padding, 426);
  EXPECT_LE(height + buttonHeight + 3 * padding, 240);
}

TEST_F(ShippedContent, TheWindowIconIsSquare) {
  const auto icon = Host::Resources::LoadTexture("Icon");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->GetWidth(), 256);
  EXPECT_EQ(icon->GetHeight(), 256);
}

// The loudest sample as a fraction of full scale; no samples give 0. Widening to int first lets
// -32768 turn positive, which makes exactly 1.
double GetPeak(std::span<const std::int16_t> samples) {
  int peak = 0;
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  return peak / 32768.0;
}

TEST_F(ShippedContent, MenuSoundsAreShortAndSoftAndEndInSilence) {
  for (const std::string name : {"MenuSelect", "MenuBack"}) {
    ASSERT_TRUE(GetGame().AddSound(name)->IsReadyToPlay()) << name;
    const auto clip = Host::Resources::LoadAudioClip("Audio/" + name);
    // The span only borrows the clip's samples, so clip has to stay alive beside it. Samples of
    // all channels are interleaved: in stereo, the first 4 are two frames. A peak below 0.001
    // allows values up to 32 of 32768.
    const std::span samples = clip->GetSamples();
    EXPECT_LT(clip->GetSeconds(), 0.4) << name;
    EXPECT_NEAR(GetPeak(samples), 0.3, 0.2) << name;
    EXPECT_LT(GetPeak(samples.first(4)), 0.001) << name;
    EXPECT_LT(GetPeak(samples.last(4)), 0.001) << name;
  }
}

TEST_F(ShippedContent, TheMusicLoopsWithoutAClickOrAGap) {
  ASSERT_TRUE(GetGame().AddMusic("Ombrin")->IsReadyToPlay());
  const auto clip = Host::Resources::LoadAudioClip("Music/Ombrin");
  const std::span samples = clip->GetSamples();
  EXPECT_GE(clip->GetSeconds(), 40);
  EXPECT_LT(GetPeak(samples), 0.9);
  // Sound must be present right at both ends, since silence there would be heard as a pause at
  // each repeat.
  EXPECT_GT(GetPeak(samples.first(200)), 0.01);
  EXPECT_GT(GetPeak(samples.last(200)), 0.01);

  // A click is a kink: the wave would bend more sharply at the seam than just before it.
  const int channels = clip->GetChannels();
  for (int channel = 0; channel < channels; ++channel) {
    // Frames wrap round the loop: -1 is the last and 0 the first. With 8 stereo samples, frame -1
    // of channel 1 is (8 - 2 + 1) % 8 = 7. Adding the size before the remainder keeps the index
    // from going negative, and std::ssize keeps the sum signed.
    const auto at = [&](int frame) {
      return samples[(std::ssize(samples) + frame * channels + channel) % std::ssize(samples)];
    };
    // The second difference: 10, 20, 30 runs straight and gives 0, while 10, 20, 10 gives 20.
    const auto bendAt = [&](int frame) {
      return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1));
    };
    int usualBend = 0;
    // Stops at frame -2, whose right neighbour is -1, so none of these bends reaches over the
    // seam. The bends at -1 and 0 do, and they are the ones compared below.
    for (int frame = -1000; frame < -1; ++frame) usualBend = std::max(usualBend, bendAt(frame));
    EXPECT_LE(std::max(bendAt(-1), bendAt(0)), 2 * usualBend) << "channel " << channel;
  }
}

}  // namespace
}  // namespace Kelvane
