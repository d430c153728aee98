/*
 * Holds the checked construction of a grid and the error for a cell outside it, which keeps the
 * message formatting out of the header.
 */
#include "voxel/grid/BlockGrid.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace Quendra {
namespace {

std::string Describe(Cell size) { return fmt::format("{} x {} x {}", size.X, size.Y, size.Z); }

std::size_t CountCells(Cell size) {
  if (size.X < 0 || size.Y < 0 || size.Z < 0) {
    throw std::invalid_argument("A grid cannot have the sides " + Describe(size));
  }
  // Multiplied as doubles because integers could wrap: 65536 x 65536 x 1 would be 0 in 32 bits.
  // Any count that passes the limit is small enough for a double to hold exactly.
  const double count = static_cast<double>(size.X) * size.Y * size.Z;
  if (count > std::numeric_limits<int>::max()) {
    throw std::length_error("A grid of " + Describe(size) + " has too many cells");
  }
  return static_cast<std::size_t>(count);
}

}  // namespace

BlockGrid::BlockGrid(Cell size) : size(size), cells(CountCells(size)) {}

void BlockGrid::ThrowOutside(Cell cell) const {
  throw std::out_of_range(fmt::format("The cell ({}, {}, {}) lies outside the grid of {}", cell.X,
                                      cell.Y, cell.Z, Describe(size)));
}

}  // namespace Quendra
