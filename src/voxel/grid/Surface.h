#pragma once

#include <cstdint>
#include <functional>

#include "voxel/grid/BlockGrid.h"
#include "voxel/grid/Faces.h"

namespace Quendra {

/// Which of the 3 × 3 × 3 cells around one cell are filled: all that its quads depend on.
class Neighborhood {
 public:
  /// Cells outside the grid count as empty.
  Neighborhood(const BlockGrid& grid, Cell center);

  /// `rowAt(x, y)` gives the cells at z = -1, 0 and 1 of each of the nine rows, as bits 0 to 2.
  static Neighborhood FromRows(auto rowAt) {
    const auto slice = [&](int x) { return rowAt(x, -1) | rowAt(x, 0) << 3 | rowAt(x, 1) << 6; };
    return Neighborhood(slice(-1) | slice(0) << 9 | slice(1) << 18);
  }

  /// Each coordinate of `step` is -1, 0 or 1.
  bool IsFilled(Cell step) const { return filled >> BitOf(step) & 1; }
  bool IsExposed(int face) const { return !IsFilled(FaceSteps[face]); }

  int CountExposedFaces() const {
    int count = 0;
#pragma GCC unroll 6
    for (int face = 0; face < NumFaces; ++face) count += IsExposed(face);
    return count;
  }

 private:
  explicit Neighborhood(std::uint32_t filled) : filled(filled) {}

  static constexpr int BitOf(Cell step) { return 13 + step.X * 9 + step.Y * 3 + step.Z; }

  std::uint32_t filled = 0;
};

/// Visits the filled cells that have an exposed face, in the grid's order.
void ForEachSurfaceCell(const BlockGrid& grid,
                        const std::function<void(Cell, Neighborhood)>& visit);

/// The number of quads that a mesh of the grid has: of each filled cell, the faces whose neighbour
/// is empty or outside the grid. Cells' values and materials play no part. It takes one bit per
/// cell while it counts, and builds no quad.
std::int64_t CountExposedFaces(const BlockGrid& grid);

}  // namespace Quendra
