/*
 * Computes texture coordinates for numbered tiles, leaving the border out of each.
 */
#include "voxel/mesh/QuadAtlas.h"

#include <stdexcept>

namespace Quendra {
namespace {

constexpr int kBorder = 1;

}  // namespace

QuadAtlas::QuadAtlas(int sampleSize, int textureSize)
    : sampleSize(sampleSize), textureSize(textureSize) {
  // This also keeps `numPerRow` in `GetUVs` at 1 or more, so nothing there divides by zero.
  if (sampleSize < 0 || textureSize < 2 * kBorder || sampleSize > textureSize - 2 * kBorder) {
    throw std::invalid_argument("The texture has no room for a tile of that size");
  }
}

std::array<Vector2, 4> QuadAtlas::GetUVs(int quad) const {
  const int tileSize = sampleSize + 2 * kBorder;
  const int numPerRow = textureSize / tileSize;
  const int x = tileSize * (quad % numPerRow) + kBorder;
  const int y = tileSize * (quad / numPerRow) + kBorder;

  // With samples of 14 pixels in a texture of 64, quad 5 starts at pixel (17, 17): left is 17/64,
  // top 47/64 and bottom 33/64.
  const auto side = static_cast<float>(textureSize);
  const float left = x / side;
  const float right = (x + sampleSize) / side;
  const float top = (side - y) / side;
  const float bottom = (side - (y + sampleSize)) / side;
  return {{{left, bottom}, {left, top}, {right, top}, {right, bottom}}};
}

}  // namespace Quendra
