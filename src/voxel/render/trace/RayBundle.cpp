#include "voxel/render/trace/RayBundle.h"

#include <algorithm>
#include <cmath>

#include "math/Convert.h"

namespace Quendra {
namespace {

/// The time that a ray takes for the length of a cell.
constexpr float kTimeUnit = 1 << 16;
/// Keeps every time within an int. A ray this flat strays by a thousandth of a cell in all.
constexpr float kMaxSlowness = 1 << 13;

/// All bits set or none: selects with `&` where a condition would branch.
int Mask(bool condition) { return -static_cast<int>(condition); }

}  // namespace

RayBundle::Axis::Axis(float direction, float offset, int gridOrigin, int gridStride)
    : Shift(direction * offset - static_cast<float>(gridOrigin)),
      Stride(gridStride),
      Ascends(direction > 0),
      Step(Ascends ? gridStride : -gridStride),
      Slowness(kTimeUnit / std::max(std::abs(direction), 1 / kMaxSlowness)),
      TimePerCell(TruncateToInt(Slowness)) {}

RayBundle::PerRay<int> RayBundle::Axis::Start(const PerRay<float>& positions,
                                              PerRay<int>& indices) const {
  const Axis axis = *this;
  const float exitSide = Ascends ? 1 : 0;
  PerRay<int> times;
  for (int i = 0; i < Size; ++i) {
    const float position = positions[i] + axis.Shift;
    const auto cell = static_cast<int>(position);
    const float gap = std::abs(static_cast<float>(cell) + exitSide - position);
    indices[i] += cell * axis.Stride;
    times[i] = static_cast<int>(gap * axis.Slowness);
  }
  return times;
}

RayBundle::RayBundle(const TraceGrid& grid, Vector3 direction, float offset, float length)
    : kinds(grid.GetKinds()),
      x(direction.X, offset, grid.GetOrigin().X, grid.GetStrides().X),
      y(direction.Y, offset, grid.GetOrigin().Y, grid.GetStrides().Y),
      z(direction.Z, offset, grid.GetOrigin().Z, grid.GetStrides().Z),
      endTime(TruncateToInt(length * kTimeUnit)),
      maxCrossings(3 + endTime / x.TimePerCell + endTime / y.TimePerCell +
                   endTime / z.TimePerCell) {}

RayBundle::PerRay<int> RayBundle::Sweep(const Points& points) const {
  PerRay<int> indices{};
  PerRay<int> timesX = x.Start(points.X, indices);
  PerRay<int> timesY = y.Start(points.Y, indices);
  PerRay<int> timesZ = z.Start(points.Z, indices);

  PerRay<int> met{};
  for (int crossing = 0;; ++crossing) {
#pragma GCC unroll 16
    for (int i = 0; i < Size; ++i) met[i] |= kinds[indices[i]];
    if (crossing == maxCrossings) return met;

    // Each ray crosses its nearest boundary, unless that lies beyond its end.
    for (int i = 0; i < Size; ++i) {
      const int xIsFirst = Mask(timesX[i] < timesY[i]) & Mask(timesX[i] < timesZ[i]);
      const int yBeforeZ = Mask(timesY[i] < timesZ[i]);
      const int crossesX = xIsFirst & Mask(timesX[i] < endTime);
      const int crossesY = ~xIsFirst & yBeforeZ & Mask(timesY[i] < endTime);
      const int crossesZ = ~xIsFirst & ~yBeforeZ & Mask(timesZ[i] < endTime);
      indices[i] += (crossesX & x.Step) | (crossesY & y.Step) | (crossesZ & z.Step);
      timesX[i] += crossesX & x.TimePerCell;
      timesY[i] += crossesY & y.TimePerCell;
      timesZ[i] += crossesZ & z.TimePerCell;
    }
  }
}

}  // namespace Quendra
