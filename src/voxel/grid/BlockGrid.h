#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "voxel/grid/Cell.h"

namespace Quendra {

/// A dense box of cells, one byte each: 0 is empty, any other value is a palette index plus one.
/// The cells lie in one block of memory, x outermost and z innermost. A value: copies are deep.
class BlockGrid {
 public:
  BlockGrid() = default;

  /// All cells empty. Throws `std::invalid_argument` for a negative side, and `std::length_error`
  /// for more cells than a 32-bit index reaches.
  explicit BlockGrid(Cell size);

  Cell GetSize() const { return size; }

  bool Contains(Cell cell) const {
    return cell.X >= 0 && cell.X < size.X && cell.Y >= 0 && cell.Y < size.Y && cell.Z >= 0 &&
           cell.Z < size.Z;
  }

  /// Throws `std::out_of_range` unless the grid contains `cell`.
  void Require(Cell cell) const {
    if (!Contains(cell)) ThrowOutside(cell);
  }

  /// Reads any cell; those outside the grid are empty.
  std::uint8_t Get(Cell cell) const { return Contains(cell) ? cells[IndexOf(cell)] : 0; }

  /// Throws `std::out_of_range` for a cell outside the grid.
  void Set(Cell cell, std::uint8_t value) {
    Require(cell);
    cells[IndexOf(cell)] = value;
  }

  // Unchecked access, for loops that have checked their range once.

  std::uint8_t& operator[](Cell cell) { return cells[IndexOf(cell)]; }
  std::uint8_t operator[](Cell cell) const { return cells[IndexOf(cell)]; }

  /// The cells (x, y, 0), (x, y, 1) and so on.
  std::span<std::uint8_t> Row(int x, int y) { return Cells().subspan(IndexOf({x, y, 0}), size.Z); }
  std::span<const std::uint8_t> Row(int x, int y) const {
    return Cells().subspan(IndexOf({x, y, 0}), size.Z);
  }

  std::span<std::uint8_t> Cells() { return cells; }
  std::span<const std::uint8_t> Cells() const { return cells; }

  /// The place of a cell within `Cells`.
  std::size_t IndexOf(Cell cell) const {
    return (static_cast<std::size_t>(cell.X) * size.Y + cell.Y) * size.Z + cell.Z;
  }

  bool operator==(const BlockGrid&) const = default;

 private:
  [[noreturn]] void ThrowOutside(Cell cell) const;

  Cell size;
  std::vector<std::uint8_t> cells;
};

}  // namespace Quendra
