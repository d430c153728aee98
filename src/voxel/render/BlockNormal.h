/*
 * Packs a face normal into signed bytes and unpacks it to floats again.
 */
#pragma once

#include <cstdint>

#include "math/Convert.h"
#include "math/Vector3.h"
#include "voxel/common/Quendra.h"

namespace Quendra {

/// The normal of a cell's face, in three bytes.
struct BlockNormal {
  std::int8_t X = 0;
  std::int8_t Y = 0;
  std::int8_t Z = 0;

  static constexpr BlockNormal FromVector3(Vector3 normal) {
    // Fractions are dropped, so only whole components survive the round trip: 0.7 becomes 0, while
    // -1 stays -1. Values must fit -128 to 127.
    const auto narrow = [](float value) { return static_cast<std::int8_t>(TruncateToInt(value)); };
    return {narrow(normal.X), narrow(normal.Y), narrow(normal.Z)};
  }

  constexpr Vector3 ToVector3() const {
    return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)};
  }

  friend constexpr bool operator==(BlockNormal, BlockNormal) = default;
};

}  // namespace Quendra
