#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "voxel/grid/Surface.h"
#include "voxel/mesh/BlockShading.h"
#include "voxel/mesh/QuadMeshBase.h"

namespace Quendra {

/// Turns filled cells into shaded quads. It lives for one build or one flush, during which the
/// palette must not change.
class BlockMesher {
 public:
  BlockMesher(const BlockGrid& grid, std::span<const KelColor> palette, const BlockShading& shading)
      : grid(grid), palette(palette), shading(shading) {}

  /// Adds one quad for each exposed face of a filled cell, in face order. Throws
  /// `std::out_of_range`, before it adds any, when the cell's value lies beyond the palette.
  void AddBlock(IVertexColorQuadMeshBuilder& target, Cell cell, Neighborhood around);

 private:
  /// Every vertex colour that one palette entry can give, by face and crowding.
  using Shades = std::array<std::array<KelColor, BlockShading::NumCrowdings>, NumFaces>;

  Shades ShadesOf(std::uint8_t value) const;

  const BlockGrid& grid;
  std::span<const KelColor> palette;
  BlockShading shading;
  /// By cell value, worked out at first use.
  std::array<std::optional<Shades>, 256> knownShades;
};

}  // namespace Quendra
