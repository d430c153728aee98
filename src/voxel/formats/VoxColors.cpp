/*
 * Builds the default palette at compile time and offers two tools for palettes.
 * `GetBestColorMatch` scans part of a palette, scoring each entry with `Distance`, a weighted sum
 * of HSV differences, while `SaveColors` turns colours into source text.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include "voxel/formats/VoxFileFormat.h"

namespace Quendra::VoxFileFormat {
namespace {

/// A colour cube without its black corner; ramps of red, green, blue and grey; then black.
constexpr std::array<KelColor, 256> BuildPalette() {
  constexpr int kCubeLevels[] = {252, 204, 152, 100, 48, 0};
  constexpr int kRampLevels[] = {236, 220, 184, 168, 136, 116, 84, 68, 32, 16};

  std::array<KelColor, 256> palette;
  auto next = palette.begin();
  for (const int r : kCubeLevels) {
    for (const int g : kCubeLevels) {
      for (const int b : kCubeLevels) {
        // The sum is 0 only for black, so the cube yields 6 * 6 * 6 - 1 = 215 colours. The four
        // ramps add 40, and the final black takes index 255, which fills the array exactly.
        if (r + g + b > 0) *next++ = {r, g, b};
      }
    }
  }
  for (const int level : kRampLevels) *next++ = {level, 0, 0};
  for (const int level : kRampLevels) *next++ = {0, level, 0};
  for (const int level : kRampLevels) *next++ = {0, 0, level};
  for (const int level : kRampLevels) *next++ = {level, level, level};
  *next = KelColor::Black;
  return palette;
}

/// The hue's difference is not taken around the circle.
float Distance(KelColor a, KelColor b) {
  float hueA, saturationA, valueA;
  float hueB, saturationB, valueB;
  a.GetHSV(hueA, saturationA, valueA);
  b.GetHSV(hueB, saturationB, valueB);
  return std::abs(hueA - hueB) * 0.8f + std::abs(saturationA - saturationB) * 0.1f +
         std::abs(valueA - valueB) * 0.2f;
}

}  // namespace

constinit const std::array<KelColor, 256> MagicaPalette = BuildPalette();

int GetBestColorMatch(KelColor color, std::span<const KelColor> palette, int maxColor) {
  // Checked up front because `palette[i]` is not. With `maxColor` at 0 or below the loop does not
  // run and the result is 0, even for an empty palette.
  if (maxColor > std::ssize(palette)) throw std::out_of_range("The palette has too few colours");

  int best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < maxColor; ++i) {
    const float distance = Distance(color, palette[i]);
    // The strict comparison keeps the earliest of equally near entries.
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

std::string SaveColors(std::span<const KelColor> colors) {
  std::string text;
  for (const KelColor color : colors) text += "new KelColor(" + color.ToString() + ");\n";
  return text;
}

}  // namespace Quendra::VoxFileFormat
