#pragma once

// What every reader does so that a file cannot exhaust the memory or send an index out of range.

#include "voxel/BlockModel.h"

namespace Quendra {

/// An empty grid of the sides that a file asks for. Throws `std::length_error` for a negative side
/// or more than 512³ cells.
BlockGrid CreateCheckedGrid(Cell size);

/// Makes every index valid without changing a cell: the palette grows by grey entries until it has
/// one for every value in use (and at least one), every colour gets a material byte, a byte that
/// names no material becomes 0, and every material gets the parameters of its type.
void CompleteModel(BlockModel& model);

}  // namespace Quendra
