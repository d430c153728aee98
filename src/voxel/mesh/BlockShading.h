#pragma once

#include <array>

#include "voxel/grid/Faces.h"

namespace Quendra {

/// The factors by which a block's colour is darkened: one per face for the sun, and one per corner
/// for the cells that crowd it.
class BlockShading {
 public:
  std::array<float, NumFaces> FaceLight{1, 1, 1, 1, 1, 1};

  float GetOcclusionStrength() const { return 1 - enclosedShade; }
  void SetOcclusionStrength(float strength) {
    enclosedShade = 1 - strength;
    shadePerCell = strength / 3;
  }

  /// The shade of a face's corner, given which cells are filled of the three that touch it in the
  /// layer in front of the face. Two filled sides hide the diagonal.
  float GetAO(bool side1, bool side2, bool diagonal) const {
    if (side1 && side2) return enclosedShade;
    const float shade = side1 || side2 ? 1 - shadePerCell : 1;
    return diagonal ? shade - shadePerCell : shade;
  }

 private:
  float enclosedShade = 0.5f;
  float shadePerCell = 1.0f / 6;
};

}  // namespace Quendra
