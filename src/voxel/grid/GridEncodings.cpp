/*
 * Converts a grid to and from two byte forms: runs of equal cells, and one record per filled cell.
 * The encoders walk the cells in memory order. The decoders write into a grid that already has its
 * sides, and when one throws midway, the cells decoded so far stay in the grid.
 */
#include "voxel/grid/GridEncodings.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Quendra {
namespace {

using Bytes = std::span<const std::uint8_t>;

// The longest count that fits in its single byte.
constexpr std::size_t kMaxRun = 255;

/// How many of the cells, from the first on, have its value.
std::size_t RunLength(Bytes cells) {
  // Most runs are long, so compare each cell with the one before it eight at a time.
  constexpr std::size_t kStep = 8;
  // Expects at least one cell. Comparing eight bytes with the same bytes shifted by one shows that
  // each equals its predecessor, and so the first. For 20 equal cells the length goes 1, 9, 17,
  // and the last loop adds the remaining 3.
  std::size_t length = 1;
  while (length + kStep <= cells.size() &&
         std::memcmp(&cells[length - 1], &cells[length], kStep) == 0) {
    length += kStep;
  }
  while (length < cells.size() && cells[length] == cells[0]) ++length;
  return length;
}

}  // namespace

std::vector<std::uint8_t> EncodeRuns(const BlockGrid& grid) {
  std::vector<std::uint8_t> runs;
  for (Bytes rest = grid.Cells(); !rest.empty();) {
    // Longer runs are split: 600 cells of value 7 become (255, 7), (255, 7), (90, 7).
    const std::size_t count = RunLength(rest.first(std::min(rest.size(), kMaxRun)));
    runs.push_back(static_cast<std::uint8_t>(count));
    runs.push_back(rest[0]);
    rest = rest.subspan(count);
  }
  return runs;
}

void DecodeRuns(Bytes runs, BlockGrid& grid) {
  std::span<std::uint8_t> rest = grid.Cells();
  for (std::size_t i = 0; i < runs.size(); i += 2) {
    const std::size_t count = runs[i];
    // Comes before the check for a missing value, so a lone 0 at the end is accepted.
    if (count == 0) continue;
    if (i + 1 == runs.size()) throw std::invalid_argument("The last run has no value");
    if (count > rest.size()) throw std::out_of_range("The runs go past the end of the grid");
    std::fill_n(rest.begin(), count, runs[i + 1]);
    rest = rest.subspan(count);
  }
  std::fill(rest.begin(), rest.end(), std::uint8_t{0});
}

std::vector<std::uint8_t> EncodeRecords(const BlockGrid& grid) {
  const Bytes cells = grid.Cells();
  // Counting the filled cells first gives the exact size, so `out` cannot run past the end.
  std::vector<std::uint8_t> records((cells.size() - std::ranges::count(cells, 0)) * RecordSize);
  auto out = records.begin();
  for (int x = 0; x < grid.GetSize().X; ++x) {
    for (int y = 0; y < grid.GetSize().Y; ++y) {
      const Bytes row = grid.Row(x, y);
      for (int z = 0; z < std::ssize(row); ++z) {
        if (row[z] == 0) continue;
        // Tested for filled cells only: a grid with longer sides still encodes if all cells beyond
        // 255 are empty.
        if (std::max({x, y, z}) > 255) {
          throw std::out_of_range("The format holds at most 256 cells a side");
        }
        for (const int field : {x, y, z}) *out++ = static_cast<std::uint8_t>(field);
        *out++ = row[z];
      }
    }
  }
  return records;
}

void DecodeRecords(Bytes records, BlockGrid& grid) {
  // Checked before the grid is cleared, so input of a wrong length leaves it unchanged.
  if (records.size() % RecordSize != 0) throw std::invalid_argument("The last record is cut short");
  std::fill(grid.Cells().begin(), grid.Cells().end(), std::uint8_t{0});
  for (std::size_t i = 0; i < records.size(); i += RecordSize) {
    // `Set` checks each cell against the grid. A later record for the same cell overwrites the
    // earlier one.
    grid.Set({records[i], records[i + 1], records[i + 2]}, records[i + 3]);
  }
}

}  // namespace Quendra
