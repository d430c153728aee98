#include "voxel/mesh/BlockMesher.h"

#include <stdexcept>
#include <string>

namespace Quendra {
namespace {

/// The steps to the three cells that touch a face's corner in the layer in front of the face.
struct Occluders {
  Cell Side1;
  Cell Side2;
  Cell Diagonal;
};

constexpr Occluders OccludersOf(Cell normal, Cell corner) {
  // The diagonal lies straight out from the cell's centre through the corner. Each side is the
  // diagonal with one of its two steps along the face taken back.
  const Cell diagonal = corner + corner - Cell{1, 1, 1};
  const auto [x, y, z] = diagonal;
  if (normal.X != 0) return {{x, 0, z}, {x, y, 0}, diagonal};
  if (normal.Y != 0) return {{0, y, z}, {x, y, 0}, diagonal};
  return {{0, y, z}, {x, 0, z}, diagonal};
}

}  // namespace

void BlockMesher::AddBlock(IVertexColorQuadMeshBuilder& target, Cell cell, Neighborhood around) {
  std::optional<Shades>& shades = knownShades[grid[cell]];
  if (!shades) shades = ShadesOf(grid[cell]);
  const Vector3 origin = cell.ToVector3();

  // Unrolled, every table entry and bit number below is a constant.
#pragma GCC unroll 6
  for (int face = 0; face < NumFaces; ++face) {
    if (!around.IsExposed(face)) continue;

    std::array<VertexPositionColor, 4> quad;
#pragma GCC unroll 4
    for (int corner = 0; corner < 4; ++corner) {
      const Cell offset = FaceCorners[face][corner];
      const auto [side1, side2, diagonal] = OccludersOf(FaceSteps[face], offset);
      const int crowding = BlockShading::Crowding(around.IsFilled(side1), around.IsFilled(side2),
                                                  around.IsFilled(diagonal));
      quad[corner] = {origin + offset.ToVector3(), (*shades)[face][crowding]};
    }
    target.AddQuad(quad[0], quad[1], quad[2], quad[3]);
  }
}

BlockMesher::Shades BlockMesher::ShadesOf(std::uint8_t value) const {
  if (value == 0 || value > palette.size()) {
    throw std::out_of_range("The palette has no colour for the value " + std::to_string(value));
  }

  Shades shades;
  for (int face = 0; face < NumFaces; ++face) {
    const KelColor lit = palette[value - 1] * shading.FaceLight[face];
    for (int crowding = 0; crowding < BlockShading::NumCrowdings; ++crowding) {
      shades[face][crowding] = lit * shading.GetAO(crowding);
    }
  }
  return shades;
}

}  // namespace Quendra
