/*
 * Makes the small content folder that the fixture's games run on, as real PNG, XML and WAV files.
 * The constructor sets the options and writes the files, so all of it is in place before a test
 * body starts a game. The helpers let a test add files of its own or read back a pixel.
 */
#include "engine/core/SmallContent.h"

#include <ranges>

#include "support/device/Screenshot.h"
#include "support/device/SoundFiles.h"

namespace Testing {

using namespace Kelvane;

namespace {

// Has to agree with the picture the constructor writes: its offsets of 0, 8 and 16 are the places
// where the colours change. Green is cut into sprites of 4 × 2, eight of them in its 8 × 8.
constexpr std::string_view kManifest = R"(<ImageManifest><SpriteSheets><ImageManifestSpriteSheet>
  <SpriteSheetName>Sheet</SpriteSheetName>
  <Sprites>
    <ImageManifestSprite>
      <ImageName>Red</ImageName><Width>8</Width><Height>8</Height><Animations/>
    </ImageManifestSprite>
    <ImageManifestSprite>
      <ImageName>Green</ImageName><XOffset>8</XOffset><Width>8</Width><Height>8</Height>
      <SpriteWidth>4</SpriteWidth><SpriteHeight>2</SpriteHeight>
      <Animations><KelAnimationSequence>
        <Name>Walk</Name><Frames><int>1</int><int>-2</int></Frames>
        <FlipVertically>true</FlipVertically>
      </KelAnimationSequence></Animations>
      <CoordinateSets><KelAnimationCoordinateSet>
        <Name>Hand</Name>
        <Coordinates><KelAnimationCoordinates>
          <Color><R>255</R><G>0</G><B>0</B><A>255</A></Color>
          <Coordinates><Point><X>3</X><Y>4</Y></Point></Coordinates>
        </KelAnimationCoordinates></Coordinates>
      </KelAnimationCoordinateSet></CoordinateSets>
    </ImageManifestSprite>
    <ImageManifestSprite>
      <ImageName>Block-1</ImageName><XOffset>16</XOffset><Width>16</Width><Height>8</Height>
    </ImageManifestSprite>
  </Sprites>
  <Fonts><ImageManifestFont>
    <Name>Block</Name><Scale>1</Scale><IsFixedWidth>true</IsFixedWidth>
    <GlyphWidth>8</GlyphWidth><GlyphHeight>8</GlyphHeight><GlyphsPerRow>2</GlyphsPerRow>
    <GlyphString>ABÉ</GlyphString>
  </ImageManifestFont></Fonts>
</ImageManifestSpriteSheet></SpriteSheets></ImageManifest>)";

Host::Color32 ColorOf(char pixel) {
  switch (pixel) {
    case 'r': return {255, 0, 0, 255};
    case 'g': return {0, 255, 0, 255};
    case 'w': return {255, 255, 255, 255};
    case 'm': return {255, 0, 255, 255};
    // Any other character gives a colour of zeros, which is transparent.
    default: return {};
  }
}

/// A square wave at half of full scale, as 16-bit mono.
std::string MakeTone() {
  // The sign changes every 50 samples, so one wave takes 100; 16384 is half of 32768.
  return WavFile(TestDevice::SampleRate / 10, [](int i) { return i / 50 % 2 ? 16384 : -16384; });
}

}  // namespace

SmallContentFixture::SmallContentFixture() {
  Options.Width = 200;
  Options.Height = 100;
  Options.ContentFolder = content.GetPath();
  // Eight equal rows of 32: red, green, the white 'A' and the blank 'B', 8 pixels each.
  WriteImage("Textures/Sheet.png", std::vector<std::string>(8, "rrrrrrrrggggggggwwwwwwww........"));
  WriteContent("Textures/ImageManifest.xml", kManifest);
  for (const char* path : {"Audio/Beep.wav", "Music/First.wav", "Music/Second.wav"}) {
    WriteContent(path, MakeTone());
  }
}

void SmallContentFixture::WriteImage(const std::string& path,
                                     const std::vector<std::string>& rows) {
  std::vector<Host::Color32> pixels;
  // Rows are given from the top, but PngFile gets the bottom one first.
  for (const std::string& row : rows | std::views::reverse) {
    for (const char pixel : row) pixels.push_back(ColorOf(pixel));
  }
  // The width is that of the first row, so there must be at least one row and all must be equally
  // long.
  WriteContent(path,
               PngFile(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), pixels));
}

void SmallContentFixture::WriteContent(const std::string& path, std::string_view bytes) {
  WriteFile(content / path, bytes);
}

KelColor SmallContentFixture::PixelAt(int x, int y) {
  // Captures the whole screen at each call; a test that reads many pixels should keep one capture.
  return KelColor::FromNativeColor(GetDevice().Capture().At(x, y));
}

}  // namespace Testing
