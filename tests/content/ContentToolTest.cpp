/*
 * Feeds short text sources to the readers behind the content tool and checks the pictures, sprite
 * sheets, recordings and error messages that come out. Pixel art is read with a small fixed
 * palette and spelt back as letters, so that the expected pictures can stand in a table. The
 * packing test builds its pictures in code, and the synthesizer test recovers the pitch of a
 * performance by counting waves.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "content/images/FontSheet.h"
#include "content/images/PixelArt.h"
#include "content/images/SpriteSheet.h"
#include "content/sound/Synthesizer.h"

namespace Content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The name given here is the one that error messages start with, as in "art.txt:2:".
Source Parse(const std::string& text) { return ParseSource("art.txt", text); }

// The eight digits of '.' include an alpha of zero, which keeps it apart from the opaque black of
// 'k'.
Palette TestPalette() { return ReadPalette(Parse(". 00000000\nk 000000\nr ff0000\ng 00ff00")); }

Pictures Draw(const std::string& text) { return ReadPixelArt(Parse(text), TestPalette()); }

/// The picture in palette letters, with a slash after each row.
std::string Spell(const Picture& picture) {
  // A colour outside the palette is spelt '?', which is how the table shows the new colours that
  // shade mixes.
  const Palette palette = TestPalette();
  std::string text;
  for (int y = 0; y < picture.GetHeight(); ++y) {
    for (int x = 0; x < picture.GetWidth(); ++x) {
      const auto entry =
          std::ranges::find(palette, picture.Get(x, y), &Palette::value_type::second);
      text += entry == palette.end() ? '?' : entry->first;
    }
    text += '/';
  }
  return text;
}

TEST(PixelArt, StepsChangeThePicture) {
  // The shape is "rg./r../". Recolouring swaps r and g in one pass, so a changed pixel is not
  // changed back. The outline adds a pixel on each side, from 3x2 to 5x4. Clear pixels of a stamp
  // cover nothing: the last r of ".rg/.rr/" shows through from the mirrored picture.
  const std::pair<std::string, std::string> cases[] = {
      {"mirror", ".gr/..r/"},
      {"flip", "r../rg./"},
      {"transpose", "rr/g./../"},
      {"mirror, flip", "..r/.gr/"},
      {"enlarge 2", "rrgg../rrgg../rr..../rr..../"},
      {"recolor rg gr", "gr./g../"},
      {"shade", "r?./?../"},
      {"outline", ".kk../krgk./krk../.k.../"},
      {"mirror, stamp shape 1 0", ".rg/.rr/"},
      {"mirror, onto shape -1 0", "gr./rr./"},
      {"box 1 0 2 2 0 000000", "rkk/rkk/"},
      {"box 0 0 1 2 0 00000000", ".g./.../"},
  };
  for (const auto& [steps, expected] : cases) {
    // One image line with two names must yield the same picture under both, and the part must not
    // appear in the result.
    const Pictures pictures = Draw("part shape\nrg.\nr..\nimage A B\n+ copy shape, " + steps);
    ASSERT_EQ(pictures.size(), 2u) << "parts are not images";
    EXPECT_EQ(Spell(pictures.at("A")), expected) << steps;
    EXPECT_EQ(Spell(pictures.at("B")), expected) << steps;
  }
}

TEST(ContentSources, MistakesAreReportedWithTheirLine) {
  using Reader = std::function<void(const std::string&)>;
  // These wrappers drop the result, so that readers with different return types fit one table.
  const Reader font = [](const std::string& text) { DrawFontSheet(Parse(text)); };
  const Reader score = [](const std::string& text) { ReadScore(Parse(text)); };
  const std::tuple<Reader, std::string, std::string> cases[] = {
      {Draw, "rr", "art.txt:1: expected 'image'"},
      {Draw, "// Note\n\nimage A\nrr\nr", "art.txt:5: the rows differ"},
      {Draw, "image A\nrz", "art.txt:2: 'z' is not in the palette"},
      {Draw, "image A\nr\npart A", "art.txt:3: 'A' is drawn twice"},
      {Draw, "image A\n+ copy B", "art.txt:2: 'B' has not been drawn"},
      {Draw, "image A\n+ blank 2 2 mirror", "art.txt:2: unexpected 'mirror'"},
      {Draw, "image A\n+ box 0 0 1 1 0 fff", "art.txt:2: 'fff' is not a colour"},
      {font, "glyphs AB\n##", "art.txt:2: the line ends too soon"},
      {font, "space 2", "The font has no '!'"},
      {score, "beats 4\nvoice partials 1\nplay H4:1", "art.txt:3: 'H4' is not a pitch"},
      {score, "beats 4\nvoice partials 1\nplay A4:3 -:2", "art.txt:3: the notes run past"},
      {score, "tempo fast", "art.txt:1: 'fast' is not a number"},
  };
  for (const auto& [read, text, message] : cases) {
    // Binding postpones the read, because ThrowsMessage has to make the call itself to catch what
    // it throws.
    const auto attempt = std::bind(read, text);
    EXPECT_THAT(attempt, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

TEST(SpriteSheet, EverySpriteKeepsItsPixelsAndIsRingedByItsEdge) {
  Pictures sprites;
  for (std::uint8_t i = 1; i <= 40; ++i) {
    // Sprite 3 is 3 wide and 1 + 21 % 19 = 3 high. The colour holds the sprite's number and the
    // pixel's place, so no two pixels of the set are alike and a misplaced one shows.
    sprites[std::to_string(i)] = Picture::Generate(i, 1 + i * 7 % 19, [&](int x, int y) {
      return Color{i, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 255};
    });
  }
  const SpriteSheet sheet = PackSprites(sprites);
  for (const auto& [name, sprite] : sprites) {
    const Kelvane::Rectangle area = sheet.Sprites.at(name);
    // Runs one pixel past each side. There the clamp picks the nearest edge pixel, so a lookup
    // that strays by one pixel still finds the sprite's own colour.
    for (int y = -1; y <= area.Height; ++y) {
      for (int x = -1; x <= area.Width; ++x) {
        ASSERT_EQ(sheet.Image.Get(area.X + x, area.Y + y),
                  sprite.Get(std::clamp(x, 0, area.Width - 1), std::clamp(y, 0, area.Height - 1)))
            << name << " at " << x << ", " << y;
      }
    }
  }
}

TEST(Synthesizer, NotesSoundInTurnAtTheirPitch) {
  // Each beat lasts one second here, as the size check below confirms. A single partial gives a
  // plain wave with one rise through zero per cycle, and without a release the first note does not
  // sound into the rest.
  const Recording recording =
      Perform(ReadScore(Parse("beats 4\nvoice release 0 partials 1\nplay A4:1 -:1 | C#3:1 E6:1")));
  const std::vector<double>& samples = recording.Channels[0];
  ASSERT_EQ(samples.size(), 4u * Recording::SampleRate);

  std::vector<double> cyclesBySecond(4);
  for (std::size_t i = 1; i < samples.size(); ++i) {
    // Adds 1 for each rise through zero, to the second that the whole-number division selects.
    // Counts are whole, so 138.6 can only be met as 138 or 139, hence the tolerance of 1.
    cyclesBySecond[i / Recording::SampleRate] += samples[i - 1] <= 0 && samples[i] > 0;
  }
  EXPECT_THAT(cyclesBySecond,
              testing::Pointwise(testing::DoubleNear(1), {440.0, 0.0, 138.6, 1318.5}));
}

}  // namespace
}  // namespace Content
