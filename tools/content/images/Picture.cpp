/*
 * Keeps pixels row by row from the top, so that (x, y) lies at x + width * y, and encodes them as
 * PNG. Pasting writes through Set, whose bounds check keeps a column past the right edge from
 * landing in the next row.
 */
#include "content/images/Picture.h"

#include <stdexcept>

#include "host/ImageCodec.h"

namespace Content {

Picture::Picture(int width, int height, Color fill) : width(width), height(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("a side is negative");
  // The cast comes first so that the product is not computed in `int`.
  pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

void Picture::Set(int x, int y, Color color) {
  if (!Contains(x, y)) throw std::out_of_range("a pixel lies outside the picture");
  pixels[x + width * y] = color;
}

void Picture::AddRow(const std::vector<Color>& row) {
  // The first row sets the width for all later ones.
  if (height == 0) width = static_cast<int>(row.size());
  if (std::ssize(row) != width) throw std::invalid_argument("the rows differ in width");
  pixels.insert(pixels.end(), row.begin(), row.end());
  ++height;
}

void Picture::Paste(const Picture& other, int left, int top) {
  for (int y = 0; y < other.height; ++y) {
    for (int x = 0; x < other.width; ++x) Set(left + x, top + y, other.Get(x, y));
  }
}

Bytes EncodePng(const Picture& picture) {
  // The rows are collected last first, because the texture is given its bottom row first.
  std::vector<Color> bottomUp;
  for (int y = picture.GetHeight() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.GetWidth(); ++x) bottomUp.push_back(picture.Get(x, y));
  }
  Kelvane::Host::Texture texture(picture.GetWidth(), picture.GetHeight());
  texture.SetPixels(bottomUp);
  return Kelvane::Host::EncodePng(texture);
}

}  // namespace Content
