#pragma once

#include "math/Rectangle.h"

namespace Kelvane {

class KelImage;

/// The edges of a piece of a texture in texture coordinates, where v runs upwards.
struct QuadUVs {
  /// The piece `source` of `image`. A source with no size names the one pixel at its position and
  /// is sampled at that pixel's centre, since at its corner a neighbour on the sheet could show.
  /// Throws when the image has no texture.
  static QuadUVs Of(const KelImage& image, const Rectangle& source);

  float Left = 0;
  float Right = 0;
  float Top = 0;
  float Bottom = 0;
};

}  // namespace Kelvane
