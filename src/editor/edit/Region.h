#pragma once

#include <vector>

#include "editor/edit/Carvex.h"
#include "voxel/grid/Cell.h"

namespace Carvex {

/// `Length` cells in a row along +z, which is how they lie in a grid's memory.
struct CellRun {
  Cell Start;
  int Length = 0;
};

/// The cells that an edit acts on. No two runs overlap.
using Region = std::vector<CellRun>;

/// The cells of `box` that `accepts(cell)`.
template <typename Predicate>
Region CellsWhere(const CellBounds& box, Predicate accepts) {
  Region region;
  for (int x = box.Min.X; x <= box.Max.X; ++x) {
    for (int y = box.Min.Y; y <= box.Max.Y; ++y) {
      for (int z = box.Min.Z; z <= box.Max.Z; ++z) {
        const int first = z;
        while (z <= box.Max.Z && accepts(Cell{x, y, z})) ++z;
        if (z > first) region.push_back({{x, y, first}, z - first});
      }
    }
  }
  return region;
}

}  // namespace Carvex
