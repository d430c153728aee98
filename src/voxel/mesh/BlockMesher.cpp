#include "voxel/mesh/BlockMesher.h"

#include <array>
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

constexpr auto kOccluders = [] {
  std::array<std::array<Occluders, 4>, NumFaces> table{};
  for (int face = 0; face < NumFaces; ++face) {
    for (int corner = 0; corner < 4; ++corner) {
      table[face][corner] = OccludersOf(FaceSteps[face], FaceCorners[face][corner]);
    }
  }
  return table;
}();

}  // namespace

void BlockMesher::AddBlock(IVertexColorQuadMeshBuilder& target, Cell cell,
                           Neighborhood around) const {
  const std::size_t paletteIndex = Grid[cell] - 1;
  if (paletteIndex >= Palette.size()) {
    throw std::out_of_range("The palette has no colour for the value " +
                            std::to_string(Grid[cell]));
  }

  for (int face = 0; face < NumFaces; ++face) {
    if (!around.IsExposed(face)) continue;

    const KelColor lit = Palette[paletteIndex] * Shading.FaceLight[face];
    const auto vertex = [&](int corner) {
      const auto& [side1, side2, diagonal] = kOccluders[face][corner];
      const float shade =
          Shading.GetAO(around.IsFilled(side1), around.IsFilled(side2), around.IsFilled(diagonal));
      return VertexPositionColor{(cell + FaceCorners[face][corner]).ToVector3(), lit * shade};
    };
    target.AddQuad(vertex(0), vertex(1), vertex(2), vertex(3));
  }
}

}  // namespace Quendra
