#pragma once

#include <array>

#include "math/Vector2.h"
#include "voxel/common/Quendra.h"

namespace Quendra {

/// Gives every quad its own tile of a square texture, row by row from the top left. A tile is a
/// square of `sampleSize` pixels within a border of one pixel.
class QuadAtlas {
 public:
  /// Throws `std::invalid_argument` unless a row holds at least one tile.
  QuadAtlas(int sampleSize, int textureSize);

  /// The coordinates of a quad's bottom-left, top-left, top-right and bottom-right corner; v runs
  /// upward. Quads past the last row lie outside the texture.
  std::array<Vector2, 4> GetUVs(int quad) const;

 private:
  int sampleSize;
  int textureSize;
};

}  // namespace Quendra
