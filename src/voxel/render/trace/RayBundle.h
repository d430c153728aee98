#pragma once

#include <array>
#include <cstdint>

#include "voxel/render/trace/TraceGrid.h"

namespace Quendra {

/// Short parallel rays, walked through a grid in lockstep. The loops over the rays have a fixed
/// length and no branches, so the compiler turns them into vector instructions.
class RayBundle {
 public:
  static constexpr int Size = 16;
  static constexpr float MaxLength = 12;

  template <typename T>
  using PerRay = std::array<T, Size>;

  struct Points {
    void Set(std::size_t ray, Vector3 point) {
      X[ray] = point.X;
      Y[ray] = point.Y;
      Z[ray] = point.Z;
    }

    PerRay<float> X;
    PerRay<float> Y;
    PerRay<float> Z;
  };

  /// Each ray is to start `offset` along the unit `direction` from its point, and to run for
  /// `length`, which is in 0..`MaxLength`.
  RayBundle(const TraceGrid& grid, Vector3 direction, float offset, float length);

  /// For each ray, the joined kinds of all the cells it touches, the one it starts in included.
  /// Nothing is checked: the grid's margin must cover every ray with a cell to spare.
  PerRay<int> Sweep(const Points& points) const;

 private:
  /// What the rays share along one axis. Times are fixed-point.
  struct Axis {
    Axis(float direction, float offset, int gridOrigin, int gridStride);

    /// Adds this axis's part to the index of each ray's first cell, and returns when each leaves
    /// that cell along this axis.
    PerRay<int> Start(const PerRay<float>& positions, PerRay<int>& indices) const;

    float Shift;
    int Stride;
    bool Ascends;
    int Step;
    float Slowness;
    int TimePerCell;
  };

  const CellKind* kinds;
  Axis x;
  Axis y;
  Axis z;
  int endTime;
  int maxCrossings;
};

}  // namespace Quendra
