/*
 * Makes images that exist only as a size and, if wanted, a pixel copy in memory with one colour
 * for each position.
 */
#include "engine/draw/KelDummyImage.h"

#include <stdexcept>

namespace Kelvane {

KelDummyImage::KelDummyImage(int width, int height, bool cacheData) {
  if (width < 0 || height < 0) throw std::invalid_argument("An image's size cannot be negative");
  Width = width;
  Height = height;
  if (cacheData) data = std::make_shared<std::vector<KelColor>>(std::size_t(width) * height);
}

std::shared_ptr<KelDummyImage> KelDummyImage::FromColorDataNoTexture(std::span<const KelColor> data,
                                                                     int width, int height) {
  // The constructor runs before the size check, so a negative width or height throws there and
  // never wraps in the cast to std::size_t.
  auto image = std::make_shared<KelDummyImage>(width, height, false);
  if (data.size() != std::size_t(width) * height) {
    throw std::invalid_argument("The pixels do not fit the image's size");
  }
  image->data = std::make_shared<std::vector<KelColor>>(data.begin(), data.end());
  return image;
}

}  // namespace Kelvane
