/*
 * Fills block grids with procedural test models. The shell, the lattice and the city work out each
 * cell from its position through SetEveryCell, while the island starts solid and is then eroded in
 * random steps. The city and the island draw from the caller's KelRandom, so changing the number
 * or order of draws changes the models.
 */
#include "editor/edit/ModelGenerators.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/util/KelUtil.h"

namespace Carvex {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Cell values, in the default palette.
constexpr std::uint8_t kBuilding = 1;
constexpr std::uint8_t kFramework = 2;
constexpr std::uint8_t kGrass = 5;
constexpr std::uint8_t kRock = 12;

// Writes the zeros that valueOf returns too, so nothing of the earlier contents remains.
template <typename ValueOf>
void SetEveryCell(BlockGrid& blocks, ValueOf valueOf) {
  const Cell size = blocks.GetSize();
  for (int x = 0; x < size.X; ++x) {
    for (int y = 0; y < size.Y; ++y) {
      for (int z = 0; z < size.Z; ++z) blocks[{x, y, z}] = valueOf(Cell{x, y, z});
    }
  }
}

}  // namespace

void GenerateSphereShell(BlockGrid& blocks) {
  // Cells run from 0 to size - 1, so a side of 10 has its centre at 4.5.
  const Vector3 center = (blocks.GetSize().ToVector3() - Vector3::One) * 0.5f;
  // A side of 10 gives 6, beyond the faces at 4.5 but short of the corners at about 7.8, so the
  // sphere is cut open at the faces.
  const float radius = std::trunc(static_cast<float>(blocks.GetSize().X) * 0.6f);
  SetEveryCell(blocks, [&](Cell cell) {
    const Vector3 offset = cell.ToVector3() - center;
    const float squared = Vector3::Dot(offset, offset);
    return squared >= radius * radius && squared < (radius + 1) * (radius + 1) ? kFramework : 0;
  });
}

void GenerateLattice(BlockGrid& blocks) {
  // The last index counts as well, so an even side is closed off: a side of 6 has bars at 0, 2, 4
  // and 5.
  const auto onBar = [last = blocks.GetSize().X - 1](int i) { return i % 2 == 0 || i == last; };
  SetEveryCell(blocks, [&](Cell cell) {
    // Two matching coordinates put a cell on a bar along the third axis; three make a crossing.
    return onBar(cell.X) + onBar(cell.Y) + onBar(cell.Z) >= 2 ? kFramework : 0;
  });
}

void GenerateCity(BlockGrid& blocks, int chunkSize, int backHeight, int frontHeight,
                  KelRandom& random) {
  if (chunkSize <= 0) throw std::invalid_argument("A city's buildings need a positive size");
  const Cell size = blocks.GetSize();
  const int count = std::min(size.X, size.Z) / chunkSize;
  // Also keeps the division by count below from dividing by zero.
  if (count == 0) return;

  const int wholeStep = (backHeight - frontHeight) / count;
  const auto step = static_cast<float>(wholeStep);
  // At least 1, so that a single building does not divide by zero.
  const auto last = static_cast<float>(std::max(count - 1, 1));
  std::vector<int> heights;
  for (int a = 0; a < count; ++a) {
    for (int b = 0; b < count; ++b) {
      // Runs from 0 to 1. With a count of 4, a = 1 and b = 2 give 0.5, so heights of 40 and 10
      // blend to 25.
      const float towardFront = (static_cast<float>(a) / last + static_cast<float>(b) / last) / 2;
      const float height = KelUtil::Lerp(static_cast<float>(backHeight),
                                         static_cast<float>(frontHeight), towardFront);
      heights.push_back(TruncateToInt(height) - TruncateToInt(random.Next() * step));
    }
  }

  SetEveryCell(blocks, [&](Cell cell) {
    // Counts from the high end: with a side of 10 and chunks of 4, X 9 to 6 is building 0, and X 1
    // and 0 give 2, which the check against count leaves empty.
    const int a = (size.X - 1 - cell.X) / chunkSize;
    const int b = (size.Z - 1 - cell.Z) / chunkSize;
    return a < count && b < count && cell.Y < heights[a * count + b] ? kBuilding : 0;
  });
}

void GenerateIsland(BlockGrid& blocks, KelRandom& random) {
  const Cell size = blocks.GetSize();
  SetEveryCell(blocks, [&](Cell cell) { return cell.Y == size.Y - 1 ? kGrass : kRock; });
  // The steps grow with the cube of the height: about 1728 for a height of 10.
  Erosion(random).Erode(blocks, TruncateToInt(std::pow(static_cast<float>(size.Y) * 1.2f, 3.0)));
}

// Members are initialised in the order of their declaration, so xShift takes the first draw.
Erosion::Erosion(KelRandom& random)
    : random(random), xShift(random.Next() * 2 * kPi), zShift(random.Next() * 2 * kPi) {}

void Erosion::Erode(BlockGrid& blocks, int numErode) {
  const Cell size = blocks.GetSize();
  for (int step = 0; step < numErode; ++step) {
    Cell cell;
    cell.X = PickNearSides(size.X);
    cell.Z = PickNearSides(size.Z);
    while (cell.Y < size.Y && blocks.Get(cell) == 0) ++cell.Y;
    // An emptied column leaves Y at size.Y, outside the grid, and the step is spent without
    // effect.
    if (!blocks.Contains(cell)) continue;

    // The count includes the block itself, so 9 means a full layer around it. The bottom layer is
    // exempt, or a solid model could wear away only from its edges.
    const bool sheltered = cell.Y > 0 && GetNieghborCount(blocks, cell) == 9;
    if (!sheltered && random.Next() > GetBias(cell, size.Y)) blocks[cell] = 0;
  }
}

int Erosion::GetNieghborCount(const BlockGrid& blocks, Cell cell) {
  int count = 0;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dz = -1; dz <= 1; ++dz) count += blocks.Get(cell + Cell{dx, 0, dz}) != 0;
  }
  return count;
}

float Erosion::GetBias(Cell cell, int size) const {
  // Lies between 0 and 1: u = 0 gives 1, and u = 0.25 or 0.5 gives 0.
  const auto hardness = [size](int coordinate, float shift) {
    const float u = static_cast<float>(coordinate) / static_cast<float>(size) + shift;
    return std::abs(std::cos(u * 2 * kPi) * std::cos(u * kPi));
  };
  return hardness(cell.X, xShift) * hardness(cell.Z, zShift);
}

int Erosion::PickNearSides(int side) {
  const double draw = random.Next();
  // Squaring favours small distances: with a side of 20, a draw of 0.5 gives 2 and 0.9 gives 8.
  // The next line mirrors half of them, so 2 may become 17.
  const int fromSide = TruncateToInt(draw * draw * side * 0.5);
  return random.Next() < 0.5f ? side - 1 - fromSide : fromSide;
}

}  // namespace Carvex
