#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/util/KelColor.h"
#include "math/Point.h"

namespace Kelvane {

/// Where the marker of one key colour lies, in unscaled pixels of the whole sheet.
struct KelAnimationCoordinates {
  KelColor Color{};
  std::vector<Point> Coordinates;
};

/// A named group of a sprite's markers.
struct KelAnimationCoordinateSet {
  /// The first entry of that colour, or null.
  const KelAnimationCoordinates* GetCoordinates(KelColor color) const {
    const auto found = std::ranges::find(Coordinates, color, &KelAnimationCoordinates::Color);
    return found == Coordinates.end() ? nullptr : &*found;
  }

  std::string Name;
  std::vector<KelAnimationCoordinates> Coordinates;
};

}  // namespace Kelvane
