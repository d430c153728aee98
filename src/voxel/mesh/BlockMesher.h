#pragma once

#include <span>

#include "voxel/grid/Surface.h"
#include "voxel/mesh/BlockShading.h"
#include "voxel/mesh/QuadMeshBase.h"

namespace Quendra {

/// Turns filled cells into shaded quads. A short-lived view of the three things that takes.
struct BlockMesher {
  const BlockGrid& Grid;
  std::span<const KelColor> Palette;
  const BlockShading& Shading;

  /// Adds one quad for each exposed face of a filled cell, in face order. Throws
  /// `std::out_of_range`, before it adds any, when the cell's value lies beyond the palette.
  void AddBlock(IVertexColorQuadMeshBuilder& target, Cell cell, Neighborhood around) const;
};

}  // namespace Quendra
