/*
 * Measures, crops, enlarges, turns and mirrors grids. Operations that can change the sides build a
 * new grid: scaling and turning go through `Gathered`, which asks for each target cell where its
 * value comes from, while `Extracted` copies pieces of rows. The flips work in place. Most loops
 * handle whole rows along z, since those are contiguous in memory.
 */
#include "voxel/grid/GridTransforms.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Quendra {
namespace {

/// A grid of `size` in which every cell holds the value at `sourceOf(cell)`.
template <typename SourceOf>
BlockGrid Gathered(const BlockGrid& grid, Cell size, SourceOf sourceOf) {
  BlockGrid result(size);
  for (int y = 0; y < size.Y; ++y) {
    for (int x = 0; x < size.X; ++x) {
      const auto row = result.Row(x, y);
      // The read is unchecked, so `sourceOf` must map every cell of the new size into the old
      // grid.
      for (int z = 0; z < size.Z; ++z) row[z] = grid[sourceOf(Cell{x, y, z})];
    }
  }
  return result;
}

int ScaledSide(int side, int factor) {
  // Dividing the limit avoids the overflow that multiplying first would risk. It needs the
  // positive factor that `Scaled` ensures. The product of the three sides is checked later, by the
  // grid's constructor.
  if (side > std::numeric_limits<int>::max() / factor) {
    throw std::length_error("The scaled grid has too many cells");
  }
  return side * factor;
}

}  // namespace

CellBounds UsedBounds(const BlockGrid& grid) {
  CellBounds bounds;
  // Sides such as 50000 x 50000 x 0 hold no cells, yet the loops would still visit every row.
  if (grid.Cells().empty()) return bounds;

  const auto isFilled = [](std::uint8_t value) { return value != 0; };
  for (int x = 0; x < grid.GetSize().X; ++x) {
    for (int y = 0; y < grid.GetSize().Y; ++y) {
      const auto row = grid.Row(x, y);
      const auto first = std::find_if(row.begin(), row.end(), isFilled);
      if (first == row.end()) continue;
      // `base()` points one past the cell found, hence the step back. In the row 0 0 5 0 7 0,
      // `first` is at 2 and `last` at 4; the cells between cannot widen the box.
      const auto last = std::find_if(row.rbegin(), row.rend(), isFilled).base() - 1;
      bounds.Include({x, y, static_cast<int>(first - row.begin())});
      bounds.Include({x, y, static_cast<int>(last - row.begin())});
    }
  }
  return bounds;
}

BlockGrid Extracted(const BlockGrid& grid, Cell origin, Cell size) {
  BlockGrid result(size);
  // The part that both grids share: with a side of 10, an origin of 8 and a wanted size of 4, it
  // is 2. It is zero or negative when the origin lies at or past the end.
  const Cell common = Cell::Min(size, grid.GetSize() - origin);
  // A negative length would turn into a huge unsigned count in `subspan`. For X and Y the loops
  // simply do not run.
  if (common.Z <= 0) return result;

  for (int x = 0; x < common.X; ++x) {
    for (int y = 0; y < common.Y; ++y) {
      std::ranges::copy(grid.Row(origin.X + x, origin.Y + y).subspan(origin.Z, common.Z),
                        result.Row(x, y).begin());
    }
  }
  return result;
}

BlockGrid Scaled(const BlockGrid& grid, int factor) {
  if (factor < 1) throw std::invalid_argument("A grid is scaled by a factor of at least 1");
  const auto [x, y, z] = grid.GetSize();
  return Gathered(grid, {ScaledSide(x, factor), ScaledSide(y, factor), ScaledSide(z, factor)},
                  [factor](Cell to) {
                    // Integer division sends each block of `factor` cells to one source: with a
                    // factor of 3, cells 3, 4 and 5 all read cell 1.
                    return Cell{to.X / factor, to.Y / factor, to.Z / factor};
                  });
}

BlockGrid RotatedRight(const BlockGrid& grid) {
  const Cell old = grid.GetSize();
  return Gathered(grid, {old.Z, old.Y, old.X}, [old](Cell to) {
    // Seen from the source, (x, y, z) moves to (z, y, old.X - 1 - x). In a 4 x 1 x 2 grid, (1, 0,
    // 1) lands at (1, 0, 2) of the new 2 x 1 x 4 grid.
    return Cell{old.X - 1 - to.Z, to.Y, to.X};
  });
}

BlockGrid RotatedLeft(const BlockGrid& grid) {
  const Cell old = grid.GetSize();
  return Gathered(grid, {old.Z, old.Y, old.X}, [old](Cell to) {
    // The inverse of the mapping in `RotatedRight`: one turn each way restores the grid.
    return Cell{to.Z, to.Y, old.Z - 1 - to.X};
  });
}

void FlipX(BlockGrid& grid) {
  const Cell size = grid.GetSize();
  // Stops halfway, as going on would swap the rows back. With a side of 5, slices 0 and 4 and
  // slices 1 and 3 trade places, and slice 2 stays.
  for (int x = 0; x < size.X / 2; ++x) {
    for (int y = 0; y < size.Y; ++y) {
      std::ranges::swap_ranges(grid.Row(x, y), grid.Row(size.X - 1 - x, y));
    }
  }
}

void FlipY(BlockGrid& grid) {
  const Cell size = grid.GetSize();
  for (int x = 0; x < size.X; ++x) {
    for (int y = 0; y < size.Y / 2; ++y) {
      std::ranges::swap_ranges(grid.Row(x, y), grid.Row(x, size.Y - 1 - y));
    }
  }
}

void FlipZ(BlockGrid& grid) {
  const Cell size = grid.GetSize();
  for (int x = 0; x < size.X; ++x) {
    for (int y = 0; y < size.Y; ++y) std::ranges::reverse(grid.Row(x, y));
  }
}

}  // namespace Quendra
