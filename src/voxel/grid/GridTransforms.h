#pragma once

#include "voxel/grid/BlockGrid.h"

namespace Quendra {

/// The smallest box around the filled cells; empty when there are none.
CellBounds UsedBounds(const BlockGrid& grid);

/// A grid of `size` whose cell (0, 0, 0) is `origin` of `grid`. What lies beyond `grid` is empty.
/// `origin` has no negative coordinate.
BlockGrid Extracted(const BlockGrid& grid, Cell origin, Cell size);

/// Every cell grown into a cube of side `factor`, which is at least 1.
BlockGrid Scaled(const BlockGrid& grid, int factor);

/// A quarter turn about the y axis, clockwise or counter-clockwise as seen from above.
BlockGrid RotatedRight(const BlockGrid& grid);
BlockGrid RotatedLeft(const BlockGrid& grid);

void FlipX(BlockGrid& grid);
void FlipY(BlockGrid& grid);
void FlipZ(BlockGrid& grid);

}  // namespace Quendra
