/*
 * Converts between letters and pixels so that tests can write images and expected results as text.
 * ColorsOf and ImageOf turn letters into colours and textures, SpriteOn cuts a view out of a
 * sheet, and PictureOf and TextureOf go back to letters. Both directions use the same colour
 * table, so a picture of known letters survives the round trip.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/KelImage.h"

namespace Testing {

/// A small picture written out as a person sees it: one letter a pixel, the top row first.
using Picture = std::vector<std::string>;

// Colours are compared exactly, alpha included, so a slightly different shade has no letter.
inline constexpr std::pair<char, Kelvane::KelColor> kPictureColors[] = {
    {'.', Kelvane::KelColor::Transparent}, {'r', Kelvane::KelColor::Red},
    {'g', Kelvane::KelColor::Green},       {'b', Kelvane::KelColor::Blue},
    {'w', Kelvane::KelColor::White},       {'k', Kelvane::KelColor::Black},
    {'y', Kelvane::KelColor::Yellow},      {'#', Kelvane::KelColor(255, 0, 255)}};

inline std::vector<Kelvane::KelColor> ColorsOf(const Picture& picture) {
  std::vector<Kelvane::KelColor> colors;
  for (const std::string& row : picture) {
    for (const char pixel : row) {
      for (const auto& [letter, color] : kPictureColors) {
        // A letter missing from the table adds no colour, which leaves the result shorter than the
        // picture.
        if (letter == pixel) colors.push_back(color);
      }
    }
  }
  return colors;
}

inline std::shared_ptr<Kelvane::KelImage> ImageOf(const Picture& picture) {
  // The first row gives the width, so there must be at least one row and all must be equally long.
  return Kelvane::KelImage::FromColorData(ColorsOf(picture), picture[0].size(), picture.size());
}

inline std::shared_ptr<Kelvane::KelImage> SpriteOn(const std::shared_ptr<Kelvane::KelImage>& sheet,
                                                   const Kelvane::Rectangle& area) {
  // The sprite is built on the sheet itself and shows only the given area, in pixels from the top
  // left.
  auto sprite = std::make_shared<Kelvane::KelImage>(sheet);
  sprite->XOffset = area.X;
  sprite->YOffset = area.Y;
  sprite->Width = area.Width;
  sprite->Height = area.Height;
  return sprite;
}

/// A colour that has no letter shows as '?'.
template <typename ColorAt>
Picture PictureOf(int width, int height, ColorAt colorAt) {
  Picture picture(height, std::string(width, '?'));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (const auto& [letter, color] : kPictureColors) {
        // colorAt runs once for each letter of the table, so it must give the same answer every
        // time.
        if (color == colorAt(x, y)) picture[y][x] = letter;
      }
    }
  }
  return picture;
}

/// What the image's whole texture holds, whatever its kept copies say.
inline Picture TextureOf(const Kelvane::KelImage& image) {
  const auto pixels = image.GetTexture()->GetPixels();
  const int width = image.GetActualWidth();
  const int height = image.GetActualHeight();
  return PictureOf(width, height, [&](int x, int y) {
    // Textures store the bottom row first: in a 3 × 2 image, pixel (0, 0) is at 0 + 3 * (2 - 1 -
    // 0) = 3.
    return Kelvane::KelColor::FromNativeColor(pixels[x + width * (height - 1 - y)]);
  });
}

}  // namespace Testing
