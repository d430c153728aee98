#pragma once

// The two byte forms in which files hold a grid. Both follow the order of `BlockGrid::Cells`, and
// neither holds the sides. A decoder replaces all cells of `grid`; it throws for bytes that are cut
// short or reach outside.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "voxel/grid/BlockGrid.h"

namespace Quendra {

/// Pairs (count, value) over all cells, with counts of 1 to 255.
std::vector<std::uint8_t> EncodeRuns(const BlockGrid& grid);

/// Skips a pair with the count 0. Cells that no pair reaches are empty.
void DecodeRuns(std::span<const std::uint8_t> runs, BlockGrid& grid);

inline constexpr std::size_t RecordSize = 4;

/// The bytes (x, y, z, value) of each filled cell. Throws `std::out_of_range` for a filled cell
/// with a coordinate above 255.
std::vector<std::uint8_t> EncodeRecords(const BlockGrid& grid);

void DecodeRecords(std::span<const std::uint8_t> records, BlockGrid& grid);

}  // namespace Quendra
