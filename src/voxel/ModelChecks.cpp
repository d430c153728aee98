#include "voxel/ModelChecks.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Quendra {
namespace {

constexpr double kMaxCells = 512 * 512 * 512;
constexpr KelColor kMissingColor{128, 128, 128};

std::uint8_t HighestValue(std::span<const std::uint8_t> cells) {
  // The compiler vectorises only a loop whose length it knows.
  constexpr std::size_t kBatch = 256;
  std::uint8_t highest = 0;
  for (; cells.size() >= kBatch; cells = cells.subspan(kBatch)) {
    for (std::size_t i = 0; i < kBatch; ++i) highest = std::max(highest, cells[i]);
  }
  for (const std::uint8_t value : cells) highest = std::max(highest, value);
  return highest;
}

template <typename T>
void GrowTo(SharedArray<T>& array, std::size_t length, T padding) {
  if (array.size() < length) array = array.Resized(length, padding);
}

}  // namespace

BlockGrid CreateCheckedGrid(Cell size) {
  // A side of 0 counts as 1, or it would let through other sides that take forever to loop over.
  const auto [x, y, z] = Cell::Max(size, {1, 1, 1});
  if (std::min({size.X, size.Y, size.Z}) < 0 || static_cast<double>(x) * y * z > kMaxCells) {
    throw std::length_error(
        fmt::format("A model cannot be {} x {} x {} cells", size.X, size.Y, size.Z));
  }
  return BlockGrid(size);
}

void CompleteModel(BlockModel& model) {
  const std::size_t highest = HighestValue(model.Blocks.Cells());
  GrowTo(model.Palette, std::max<std::size_t>(highest, 1), kMissingColor);
  GrowTo(model.PaletteMaterials, model.Palette.size(), std::uint8_t{0});
  for (std::uint8_t& number : model.PaletteMaterials) {
    if (number > model.Materials.size()) number = 0;
  }
  for (RenderMaterial& material : model.Materials) material.CheckParameters();
}

}  // namespace Quendra
