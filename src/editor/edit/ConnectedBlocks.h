#pragma once

#include "editor/edit/Region.h"
#include "voxel/grid/BlockGrid.h"

namespace Carvex {

/// The block at `start` and every block of its colour that is joined to it face to face. None when
/// there is no block at `start`.
Region GetConnectedBlocks(const BlockGrid& blocks, Cell start);

}  // namespace Carvex
