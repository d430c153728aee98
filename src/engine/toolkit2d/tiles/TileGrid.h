#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Kelvane {

/// A grid of byte cells addressed [x, y]. Reads and writes outside it throw `std::out_of_range`.
class TileGrid {
 public:
  TileGrid() = default;
  /// Empty cells. Throws `std::invalid_argument` for a negative size.
  TileGrid(int width, int height) : width(width), height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("A tile grid cannot be " + Size());
    cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  }

  int GetWidth() const { return width; }
  int GetHeight() const { return height; }
  bool IsEmpty() const { return cells.empty(); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  std::uint8_t Get(int x, int y) const { return cells[Index(x, y)]; }
  void Set(int x, int y, std::uint8_t value) { cells[Index(x, y)] = value; }

  /// Row by row from the top, x rising within a row.
  const std::vector<std::uint8_t>& GetCells() const { return cells; }

  friend bool operator==(const TileGrid&, const TileGrid&) = default;

 private:
  std::string Size() const { return std::to_string(width) + " x " + std::to_string(height); }
  std::size_t Index(int x, int y) const {
    if (!Contains(x, y)) {
      throw std::out_of_range("Cell (" + std::to_string(x) + ", " + std::to_string(y) +
                              ") is outside a grid of " + Size());
    }
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
  }

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> cells;
};

}  // namespace Kelvane
