#pragma once

#include <algorithm>
#include <compare>
#include <limits>

#include "math/Vector3.h"
#include "voxel/common/Quendra.h"

namespace Quendra {

/// Grid coordinates, which are also the model-space position of the cell's minimum corner (y is
/// up). The same three numbers serve for a step between cells and for a grid's sides.
struct Cell {
  int X = 0;
  int Y = 0;
  int Z = 0;

  static constexpr Cell Min(Cell a, Cell b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::min(a.Z, b.Z)};
  }
  static constexpr Cell Max(Cell a, Cell b) {
    return {std::max(a.X, b.X), std::max(a.Y, b.Y), std::max(a.Z, b.Z)};
  }

  constexpr Vector3 ToVector3() const {
    return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)};
  }

  constexpr Vector3 GetCenter() const { return {X + 0.5f, Y + 0.5f, Z + 0.5f}; }

  friend constexpr Cell operator+(Cell a, Cell b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
  friend constexpr Cell operator-(Cell a, Cell b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }

  /// Orders cells as a grid stores them.
  friend constexpr auto operator<=>(Cell, Cell) = default;
};

/// A box of cells that includes both corners. It starts out empty, every minimum above every
/// maximum.
struct CellBounds {
  static constexpr int Highest = std::numeric_limits<int>::max();
  static constexpr int Lowest = std::numeric_limits<int>::min();

  Cell Min{Highest, Highest, Highest};
  Cell Max{Lowest, Lowest, Lowest};

  constexpr bool IsEmpty() const { return Min.X > Max.X || Min.Y > Max.Y || Min.Z > Max.Z; }
  constexpr Cell GetSize() const { return IsEmpty() ? Cell{} : Max - Min + Cell{1, 1, 1}; }

  constexpr void Include(Cell cell) {
    Min = Cell::Min(Min, cell);
    Max = Cell::Max(Max, cell);
  }

  friend constexpr bool operator==(const CellBounds&, const CellBounds&) = default;
};

}  // namespace Quendra
