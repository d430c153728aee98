/*
 * Makes the block models that the mesh tests run on: smooth hills, a checkerboard of columns with
 * many exposed faces, and seeded random noise.
 */
#include "support/voxel/Terrain.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "math/Convert.h"

namespace Testing {

using namespace Quendra;

BlockModel MakeTerrain() {
  constexpr int kSide = 256;
  BlockModel model(kSide);
  for (int x = 0; x < kSide; ++x) {
    for (int z = 0; z < kSide; ++z) {
      // The waves add at most 64 either way, so heights stay within 32 to 160 and cell values
      // within 1 to 10.
      const int height = TruncateToInt(96 + 50 * std::sin(0.04 * x) * std::cos(0.05 * z) +
                                       14 * std::sin(0.17 * x + 0.13 * z));
      for (int y = 0; y < height; ++y) model.Blocks[{x, y, z}] = 1 + y / 16;
    }
  }
  return model;
}

BlockModel MakeCrowded(Cell size) {
  BlockModel model(size.X, size.Y, size.Z);
  for (int x = 0; x < size.X; ++x) {
    for (int y = x % 2; y < size.Y; y += 2) std::ranges::fill(model.Blocks.Row(x, y), 1);
  }
  return model;
}

BlockModel MakeNoise(Cell size, double density, unsigned seed) {
  BlockModel model(size.X, size.Y, size.Z);
  std::mt19937 random(seed);
  for (std::uint8_t& cell : model.Blocks.Cells()) {
    // At density 1 each draw passes, so the model is solid. A filled cell takes a second draw for
    // its colour.
    if (random() % 1000 < density * 1000) cell = 1 + random() % 16;
  }
  return model;
}

}  // namespace Testing
