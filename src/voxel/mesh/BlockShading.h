#pragma once

#include <array>

#include "voxel/grid/Faces.h"

namespace Quendra {

/// The factors by which a block's colour is darkened: one per face for the sun, and one per corner
/// for the cells that crowd it.
class BlockShading {
 public:
  static constexpr int NumCrowdings = 4;

  std::array<float, NumFaces> FaceLight{1, 1, 1, 1, 1, 1};

  float GetOcclusionStrength() const { return 1 - enclosedShade; }
  void SetOcclusionStrength(float strength) {
    enclosedShade = 1 - strength;
    shadePerCell = strength / 3;
  }

  /// How crowded a face's corner is, from 0 to 3, given which cells are filled of the three that
  /// touch it in the layer in front of the face. Two filled sides hide the diagonal.
  static constexpr int Crowding(bool side1, bool side2, bool diagonal) {
    return side1 + side2 + (diagonal | (side1 & side2));
  }

  /// The ambient occlusion of a corner: its shade, by its crowding.
  float GetAO(int crowding) const {
    return std::array{1.0f, 1 - shadePerCell, 1 - shadePerCell - shadePerCell,
                      enclosedShade}[crowding];
  }

 private:
  float enclosedShade = 0.5f;
  float shadePerCell = 1.0f / 6;
};

}  // namespace Quendra
