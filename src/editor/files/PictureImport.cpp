/*
 * Makes a flat block model from a picture, and reads a PNG's sides from its first bytes. For a
 * model, the pixels are first scanned as a whole to settle the palette and give each opaque colour
 * a cell value; a second pass then writes the cells by looking those values up. Both passes must
 * use the same opacity test and the same colour key, or the lookup would fail.
 */
#include "editor/files/PictureImport.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "editor/edit/PaletteMerge.h"
#include "host/Texture.h"

namespace Carvex {
namespace {

using Key = std::uint32_t;

// Packs the colour without its alpha, so pixels that differ only in alpha share one entry. (255,
// 128, 0) gives 0xFF8000, and ColorOf reverses it.
Key KeyOf(Host::Color32 pixel) { return pixel.R << 16 | pixel.G << 8 | pixel.B; }
KelColor ColorOf(Key key) {
  return KelColor(static_cast<int>(key >> 16 & 255), static_cast<int>(key >> 8 & 255),
                  static_cast<int>(key & 255));
}

// Alpha 128 still fills a cell, 127 does not.
bool IsOpaque(Host::Color32 pixel) { return pixel.A >= 128; }

// The squared distance is enough for comparing. With channels from 0 to 255 it is at most 3 * 255
// * 255 = 195075, well within an int.
int Distance(KelColor a, KelColor b) {
  const int r = a.R - b.R;
  const int g = a.G - b.G;
  const int blue = a.B - b.B;
  return r * r + g * g + blue * blue;
}

std::size_t Nearest(KelColor color, const std::vector<KelColor>& palette) {
  std::size_t best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // The strict comparison lets the earlier entry win a tie.
    if (const int d = Distance(color, palette[i]); d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

/// The cell value of each colour of the picture, adding entries to `palette` while there is room.
std::unordered_map<Key, std::uint8_t> MapColors(const std::vector<Host::Color32>& pixels,
                                                std::vector<KelColor>& palette) {
  std::unordered_map<Key, std::uint8_t> values;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // A cell value is the palette index plus one, so entry 0 gives 1 and no colour is given 0.
    // Where the palette repeats a colour, try_emplace keeps the first entry. The values fit a byte
    // only while MaxPaletteColors is at most 255.
    values.try_emplace(KeyOf({palette[i].R, palette[i].G, palette[i].B, 255}),
                       static_cast<std::uint8_t>(i + 1));
  }

  std::unordered_map<Key, int> uses;
  for (const Host::Color32 pixel : pixels) {
    if (IsOpaque(pixel) && !values.contains(KeyOf(pixel))) ++uses[KeyOf(pixel)];
  }
  std::vector<std::pair<Key, int>> newColors(uses.begin(), uses.end());
  // The map's order is unspecified, so equal counts are ordered by key to give the same palette on
  // each run.
  std::ranges::sort(newColors, [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });

  for (const auto& [key, count] : newColors) {
    // With one place left and two new colours used 40 and 9 times, the first gets the place and
    // the second takes its nearest entry, which may be the one just added.
    if (palette.size() < MaxPaletteColors) {
      palette.push_back(ColorOf(key));
      // The size after the push is the new entry's index plus one.
      values[key] = static_cast<std::uint8_t>(palette.size());
    } else {
      values[key] = static_cast<std::uint8_t>(Nearest(ColorOf(key), palette) + 1);
    }
  }
  return values;
}

}  // namespace

std::optional<Cell> ReadPngSize(std::span<const std::uint8_t> file) {
  // The signature, then the header chunk: its length, "IHDR", the width and the height.
  constexpr std::uint8_t kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                     0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  // The width fills bytes 16 to 19 and the height bytes 20 to 23, so 24 bytes must be there before
  // any are read.
  if (file.size() < sizeof kStart + 8 ||
      !std::equal(std::begin(kStart), std::end(kStart), file.begin())) {
    return std::nullopt;
  }
  const auto side = [&](std::size_t at) {
    // The highest byte comes first: 0, 0, 1, 64 gives 320. The cap keeps a huge value positive as
    // an int, so that a caller can still find it too large.
    const std::uint32_t value = std::uint32_t{file[at]} << 24 | std::uint32_t{file[at + 1]} << 16 |
                                std::uint32_t{file[at + 2]} << 8 | file[at + 3];
    return static_cast<int>(std::min<std::uint32_t>(value, 1u << 30));
  };
  return Cell{side(16), side(20), 1};
}

BlockModel ModelFromPicture(const Host::Texture& picture, std::span<const KelColor> palette) {
  const std::vector<Host::Color32> pixels = picture.GetPixels();
  std::vector<KelColor> colors(palette.begin(),
                               palette.begin() + std::min(palette.size(), MaxPaletteColors));
  const auto values = MapColors(pixels, colors);

  BlockModel model(picture.GetWidth(), picture.GetHeight(), 1);
  for (int y = 0; y < picture.GetHeight(); ++y) {
    for (int x = 0; x < picture.GetWidth(); ++x) {
      const Host::Color32 pixel = pixels[static_cast<std::size_t>(y) * picture.GetWidth() + x];
      // The lookup cannot miss, since MapColors gave a value to each opaque pixel's colour.
      if (IsOpaque(pixel)) model.Blocks.Set({x, y, 0}, values.at(KeyOf(pixel)));
    }
  }
  model.Palette = SharedArray<KelColor>(std::move(colors));
  // The materials must match the palette's final length, including the colours that the picture
  // added.
  model.PaletteMaterials = model.PaletteMaterials.Resized(model.Palette.size());
  return model;
}

}  // namespace Carvex
