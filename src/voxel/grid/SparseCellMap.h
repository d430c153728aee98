#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "voxel/grid/Cell.h"

namespace Quendra {

/// One value for every cell of a grid, `T{}` until it is written. Memory is taken in bricks of 8³
/// cells where something is written, so a table about a model's surface costs little more than
/// that surface. Cells are not checked against the grid's sides.
template <typename T>
class SparseCellMap {
 public:
  SparseCellMap() = default;
  explicit SparseCellMap(Cell size)
      : size(size),
        numBricks{BricksFor(size.X), BricksFor(size.Y), BricksFor(size.Z)},
        bricks(static_cast<std::size_t>(numBricks.X) * numBricks.Y * numBricks.Z) {}

  Cell GetSize() const { return size; }

  T Get(Cell cell) const {
    const auto& brick = bricks[BrickOf(cell)];
    return brick ? (*brick)[PlaceOf(cell)] : T{};
  }

  void Set(Cell cell, T value) {
    auto& brick = bricks[BrickOf(cell)];
    if (!brick) brick = std::make_unique<Brick>();
    (*brick)[PlaceOf(cell)] = value;
  }

 private:
  static constexpr unsigned kSide = 8;
  using Brick = std::array<T, kSide * kSide * kSide>;

  static int BricksFor(int side) { return (side + kSide - 1) / kSide; }

  std::size_t BrickOf(Cell cell) const {
    return (cell.X / kSide * numBricks.Y + cell.Y / kSide) * numBricks.Z + cell.Z / kSide;
  }
  static std::size_t PlaceOf(Cell cell) {
    return (cell.X % kSide * kSide + cell.Y % kSide) * kSide + cell.Z % kSide;
  }

  Cell size;
  Cell numBricks;
  std::vector<std::unique_ptr<Brick>> bricks;
};

}  // namespace Quendra
