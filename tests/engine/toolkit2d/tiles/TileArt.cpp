/*
 * Builds the pictures and the pixel font for the tile tests in memory, so they need no asset
 * files. The makers fill a row-major vector of colours and hand it to MakeImage, which turns it
 * into an image that keeps its pixels. MakeSmallFont goes further: it paints the glyph table into
 * part of a larger sheet and then makes a font from an image narrowed to that part.
 */
#include "TileArt.h"

#include <array>
#include <span>

#include "engine/draw/KelFont.h"
#include "engine/draw/KelImage.h"

namespace Testing::TileArt {

using namespace Kelvane;

namespace {

/// Five rows of three bits, the high bit on the left.
struct GlyphBits {
  char32_t Character;
  std::array<int, 5> Rows;
};

// A glyph's index here is also its place in the sheet. The stated size has to match the number of
// entries, as a shorter list would be filled up with zeroed glyphs.
constexpr std::array<GlyphBits, 37> kGlyphs = {{
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
    {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}},
    {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
    {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
    {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
    {' ', {0, 0, 0, 0, 0}},
}};

constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;
// Three glyph columns and one clear column, so that neighbours do not touch.
constexpr int kCell = 4;

}  // namespace

// The vector must hold width * height colours, row by row from the top.
std::shared_ptr<KelImage> MakeImage(int width, int height, const std::vector<KelColor>& pixels) {
  return KelImage::FromColorData(std::span<const KelColor>(pixels), width, height, true);
}

// For n from 0 up, red stays within 40 to 239, green within 60 to 239 and blue within 90 to 249.
// Tile 4 gets red 40 + 212 % 200 = 52. Red repeats after 200 tiles and green after 180, so a full
// colour cannot recur within 1800 tiles.
KelColor TileColor(int n) {
  return {40 + (n * 53) % 200, 60 + (n * 29) % 180, 90 + (n * 71) % 160};
}

std::shared_ptr<KelImage> MakeTileSetImage(int columns, int rows, int size) {
  const int width = columns * size;
  std::vector<KelColor> pixels(static_cast<std::size_t>(width * rows * size));
  for (int y = 0; y < rows * size; ++y) {
    for (int x = 0; x < width; ++x) {
      // Tiles count along rows: with 16 columns of size 8, pixel (24, 8) lies in tile 3 + 1 * 16 =
      // 19.
      const int n = x / size + (y / size) * columns;
      pixels[static_cast<std::size_t>(y * width + x)] = TileColor(n);
    }
  }
  return MakeImage(width, rows * size, pixels);
}

std::shared_ptr<KelImage> MakeOutlineImage(KelColor color) {
  constexpr int size = 8;
  std::vector<KelColor> pixels(size * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool edge = x < 2 || y < 2 || x >= size - 2 || y >= size - 2;
      pixels[static_cast<std::size_t>(y * size + x)] = edge ? color : KelColor::Transparent;
    }
  }
  return MakeImage(size, size, pixels);
}

std::shared_ptr<KelFont> MakeSmallFont() {
  // The sheet holds a border of other pixels round the font, as an atlas would.
  const int fontWidth = static_cast<int>(kGlyphs.size()) * kCell;
  // With 37 glyphs the font is 148 wide, and the sheet 148 + 5 + 4 = 157 by 4 + 2 + 3 + 4 = 13.
  // The surplus stays green, so a glyph cut from the wrong place shows up.
  const int sheetWidth = fontWidth + FontSheetX + 4;
  const int sheetHeight = kCell + 2 + FontSheetY + 4;
  std::vector<KelColor> pixels(static_cast<std::size_t>(sheetWidth * sheetHeight),
                               KelColor(0, 255, 0, 255));
  // Clears just the font's area, six rows for glyphs five high, before the glyphs are painted over
  // it.
  for (int y = 0; y < kCell + 2; ++y) {
    for (int x = 0; x < fontWidth; ++x) {
      pixels[static_cast<std::size_t>((FontSheetY + y) * sheetWidth + FontSheetX + x)] =
          KelColor::Transparent;
    }
  }
  std::vector<KelFontGlyph> glyphs;
  for (std::size_t i = 0; i < kGlyphs.size(); ++i) {
    const int left = static_cast<int>(i) * kCell;
    for (int row = 0; row < kGlyphHeight; ++row) {
      for (int column = 0; column < kGlyphWidth; ++column) {
        // The shift brings the bit for this column down to the lowest place; a row of 6, binary
        // 110, lights columns 0 and 1 but not 2.
        if ((kGlyphs[i].Rows[static_cast<std::size_t>(row)] >> (kGlyphWidth - 1 - column)) & 1) {
          pixels[static_cast<std::size_t>((FontSheetY + row) * sheetWidth + FontSheetX + left +
                                          column)] = KelColor::White;
        }
      }
    }
    // Positions are relative to the font's area, not the sheet, because the offsets set on the
    // font image below add the rest.
    glyphs.push_back(
        {static_cast<char16_t>(kGlyphs[i].Character), left, 0, kGlyphWidth, kGlyphHeight});
  }
  const auto sheet = MakeImage(sheetWidth, sheetHeight, pixels);
  auto fontImage = std::make_shared<KelImage>(sheet);
  // These offsets must equal the ones used while painting, or the glyphs would be cut from the
  // border.
  fontImage->XOffset = FontSheetX;
  fontImage->YOffset = FontSheetY;
  fontImage->Width = fontWidth;
  fontImage->Height = kCell + 2;
  auto font = std::make_shared<KelFont>(fontImage, glyphs);
  font->Spacing = 1;
  return font;
}

}  // namespace Testing::TileArt
