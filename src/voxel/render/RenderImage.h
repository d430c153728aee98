#pragma once

#include <cstdint>
#include <vector>

#include "engine/util/KelColor.h"
#include "voxel/common/Quendra.h"

namespace Quendra {

/// A rendered picture. Pixel (x, y), counted from the top left, is element x + Width × y.
struct RenderImage {
  int Width = 0;
  int Height = 0;
  std::vector<KelColor> Pixels;

  /// Transparent black.
  static RenderImage Blank(int width, int height);

  KelColor& At(int x, int y) { return Pixels.at(x + static_cast<std::size_t>(Width) * y); }
  KelColor At(int x, int y) const { return Pixels.at(x + static_cast<std::size_t>(Width) * y); }

  /// An upright PNG file, alpha included. Throws `std::invalid_argument` for an empty picture.
  std::vector<std::uint8_t> EncodePng() const;
};

}  // namespace Quendra
