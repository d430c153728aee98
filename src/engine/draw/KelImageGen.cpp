/*
 * Builds images by computing a colour for each pixel and handing the finished array to
 * `KelImage::FromColorData`, which checks the size and uploads it. Most of the creators differ
 * just in the colour function that they give to `Generate`. The pixel accessors at the end work on
 * bare arrays and share one bounds check; `GetPixelatedImage` reads its source through them.
 */
#include "engine/draw/KelImageGen.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Kelvane::KelImageGen {
namespace {

template <typename ColorAt>
std::shared_ptr<KelImage> Generate(int width, int height, ColorAt colorAt) {
  std::vector<KelColor> data;
  // Rows run from the top with x changing fastest, which is the order that `KelColor` arrays have.
  // A size of zero or less never calls `colorAt`, and `FromColorData` gets an empty array.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) data.push_back(colorAt(x, y));
  }
  return KelImage::FromColorData(data, width, height);
}

template <typename Color>
Color& At(std::span<Color> data, int width, int x, int y) {
  // The 64-bit product cannot overflow. Only the final index is checked, not x against the width:
  // with width 4, (4, 0) reaches the first pixel of the next row.
  const std::int64_t index = x + std::int64_t{width} * y;
  if (index < 0 || index >= std::ssize(data)) {
    throw std::out_of_range("The pixel lies outside its array");
  }
  return data[index];
}

}  // namespace

std::shared_ptr<KelImage> CreateSinglePixelImage(KelColor color) {
  return KelImage::FromColorData(std::span(&color, 1), 1, 1);
}

std::shared_ptr<KelImage> CreateRectangleImage(int width, int height, KelColor outlineColor,
                                               KelColor fillColor) {
  return CreateRectangleImage(width, height, outlineColor, 1, fillColor);
}

std::shared_ptr<KelImage> CreateRectangleImage(int width, int height, KelColor outlineColor,
                                               int outlineWidth, KelColor fillColor) {
  // The outline is taken off both sides: 6 pixels with an outline of 2 leave 6 - 2 * 2 = 2, a 2x2
  // block of fill in the middle.
  const Rectangle inside(outlineWidth, outlineWidth, width - 2 * outlineWidth,
                         height - 2 * outlineWidth);
  return Generate(width, height,
                  [&](int x, int y) { return inside.Contains(x, y) ? fillColor : outlineColor; });
}

std::shared_ptr<KelImage> CreateGridImage(int gridSize, int gridWidth, int gridHeight,
                                          KelColor color1, KelColor color2) {
  return Generate(gridSize * gridWidth, gridSize * gridHeight, [&](int x, int y) {
    // Neighbouring cells differ by one in the sum, so the colours alternate. With cells of 8
    // pixels, (9, 3) lies in cell (1, 0), whose sum is odd, and gets `color2`. A `gridSize` of 0
    // makes an empty image, so the division is not reached.
    return (x / gridSize + y / gridSize) % 2 == 0 ? color1 : color2;
  });
}

std::shared_ptr<KelImage> GetPixelatedImage(const KelImage& sourceImage, int decimationFactor) {
  if (decimationFactor < 1) throw std::invalid_argument("The decimation factor must be positive");
  // Fetched once, outside the loop, since it may read back the texture. It holds the whole sheet,
  // hence the offsets and the actual width below.
  const std::vector<KelColor> source = sourceImage.GetData();
  // Rounds down: a width of 10 with a factor of 4 gives 2 columns, taken from 0 and 4, and columns
  // 8 and 9 are dropped.
  return Generate(sourceImage.Width / decimationFactor, sourceImage.Height / decimationFactor,
                  [&](int x, int y) {
                    return GetTexturePixel(source, sourceImage.GetActualWidth(),
                                           sourceImage.XOffset + x * decimationFactor,
                                           sourceImage.YOffset + y * decimationFactor);
                  });
}

void SetTexturePixel(std::span<KelColor> data, int width, int x, int y, KelColor color) {
  At(data, width, x, y) = color;
}

void SetTexturePixel(std::span<Host::Color32> data, int width, int x, int y, KelColor color) {
  // Nothing flips the rows here, so in a bottom-up array y = 0 is the lowest row of the picture.
  At(data, width, x, y) = color.ToNativeColor();
}

KelColor GetTexturePixel(std::span<const KelColor> data, int width, int x, int y) {
  return At(data, width, x, y);
}

KelColor GetTexturePixel(std::span<const Host::Color32> data, int width, int x, int y) {
  return KelColor::FromNativeColor(At(data, width, x, y));
}

}  // namespace Kelvane::KelImageGen
