#include "voxel/grid/Surface.h"

#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace Quendra {
namespace {

using Word = std::uint64_t;
constexpr int kWordBytes = 8;
constexpr int kWordBits = 64;

/// Bit i tells whether `cells[i]`, of eight, is filled.
Word FilledOfEight(const std::uint8_t* cells) {
  static_assert(std::endian::native == std::endian::little);
  constexpr Word kLowBits = 0x7F7F7F7F7F7F7F7F;
  Word bytes;
  std::memcpy(&bytes, cells, sizeof bytes);
  // Carry any set bit of a byte into its top bit, then multiply the eight top bits together.
  const Word topBits = (((bytes & kLowBits) + kLowBits) | bytes) & ~kLowBits;
  return topBits * 0x0002040810204081 >> 56;
}

/// Bit i tells whether `cells[i]`, of up to 64, is filled.
Word FilledOf(std::span<const std::uint8_t> cells) {
  Word filled = 0;
  std::size_t i = 0;
  for (; i + 8 <= cells.size(); i += 8) filled |= FilledOfEight(&cells[i]) << i;
  for (; i < cells.size(); ++i) filled |= Word{cells[i] != 0} << i;
  return filled;
}

/// A grid at one bit per cell, so that 64 cells of a row are tested at once. An empty border
/// surrounds it, which spares every test of the sides.
class Occupancy {
 public:
  explicit Occupancy(const BlockGrid& grid)
      : wordsPerRow((grid.GetSize().Z + kWordBits - 1) / kWordBits),
        yStride(wordsPerRow + 2),
        xStride(yStride * (grid.GetSize().Y + 2)),
        words(xStride * (grid.GetSize().X + 2)) {
    for (int x = 0; x < grid.GetSize().X; ++x) {
      for (int y = 0; y < grid.GetSize().Y; ++y) Pack(grid.Row(x, y), &words[IndexOf(x, y, 0)]);
    }
  }

  int GetWordsPerRow() const { return wordsPerRow; }

  /// Of the 64 cells from (x, y, 64 × word) on, the filled ones that lack a neighbour.
  Word Exposed(int x, int y, int word) const {
    const Word* here = &words[IndexOf(x, y, word)];
    Word surrounded = ~Word{0};
#pragma GCC unroll 6
    for (const Word neighbours : NeighboursOf(here)) surrounded &= neighbours;
    return here[0] & ~surrounded;
  }

  /// The exposed faces of the 64 cells from (x, y, 64 × word) on.
  int CountExposedFaces(int x, int y, int word) const {
    const Word* here = &words[IndexOf(x, y, word)];
    int count = 0;
#pragma GCC unroll 6
    for (const Word neighbours : NeighboursOf(here)) count += std::popcount(here[0] & ~neighbours);
    return count;
  }

  Neighborhood Around(Cell cell) const {
    // The three cells of each row lie in the two bytes that start with the one holding z - 1.
    const std::size_t bit = IndexOf(cell.X, cell.Y, 0) * kWordBits + cell.Z - 1;
    const auto* first = reinterpret_cast<const std::uint8_t*>(words.data()) + bit / 8;
    return Neighborhood::FromRows([&](int x, int y) {
      const std::uint8_t* bytes = first + (x * xStride + y * yStride) * kWordBytes;
      return (bytes[0] | bytes[1] << 8) >> bit % 8 & 0b111;
    });
  }

 private:
  /// In face order, the word whose bits tell whether the neighbours across that face of the word's
  /// cells are filled.
  std::array<Word, NumFaces> NeighboursOf(const Word* here) const {
    const Word behind = here[0] << 1 | here[-1] >> (kWordBits - 1);
    const Word ahead = here[0] >> 1 | here[1] << (kWordBits - 1);
    return {behind, ahead, here[-xStride], here[xStride], here[yStride], here[-yStride]};
  }

  static void Pack(std::span<const std::uint8_t> row, Word* target) {
    for (; row.size() >= kWordBits; row = row.subspan(kWordBits)) {
      *target++ = FilledOf(row.first(kWordBits));
    }
    *target = FilledOf(row);
  }

  std::size_t IndexOf(int x, int y, int word) const {
    return (x + 1) * xStride + (y + 1) * yStride + word + 1;
  }

  int wordsPerRow;
  std::ptrdiff_t yStride;
  std::ptrdiff_t xStride;
  std::vector<Word> words;
};

}  // namespace

Neighborhood::Neighborhood(const BlockGrid& grid, Cell center) {
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      for (int z = -1; z <= 1; ++z) {
        if (grid.Get(center + Cell{x, y, z}) != 0) filled |= 1 << BitOf({x, y, z});
      }
    }
  }
}

void ForEachSurfaceCell(const BlockGrid& grid,
                        const std::function<void(Cell, Neighborhood)>& visit) {
  if (grid.Cells().empty()) return;

  const Occupancy occupancy(grid);
  for (int x = 0; x < grid.GetSize().X; ++x) {
    for (int y = 0; y < grid.GetSize().Y; ++y) {
      for (int word = 0; word < occupancy.GetWordsPerRow(); ++word) {
        for (Word left = occupancy.Exposed(x, y, word); left != 0; left &= left - 1) {
          const Cell cell{x, y, word * kWordBits + std::countr_zero(left)};
          visit(cell, occupancy.Around(cell));
        }
      }
    }
  }
}

std::int64_t CountExposedFaces(const BlockGrid& grid) {
  if (grid.Cells().empty()) return 0;

  const Occupancy occupancy(grid);
  std::int64_t count = 0;
  for (int x = 0; x < grid.GetSize().X; ++x) {
    for (int y = 0; y < grid.GetSize().Y; ++y) {
      for (int word = 0; word < occupancy.GetWordsPerRow(); ++word) {
        count += occupancy.CountExposedFaces(x, y, word);
      }
    }
  }
  return count;
}

}  // namespace Quendra
