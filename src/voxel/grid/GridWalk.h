#pragma once

#include <cmath>
#include <limits>

#include "math/Convert.h"
#include "math/Ray.h"
#include "voxel/grid/Cell.h"

namespace Quendra {

/// Follows a ray from cell to cell, one boundary at a time, with only additions and comparisons.
class GridWalk {
 public:
  /// False for a ray that is not finite, or starts where floats no longer tell cells apart.
  static bool CanFollow(const Ray& ray) {
    constexpr float kReach = 1 << 24;
    return std::abs(ray.Position.X) < kReach && std::abs(ray.Position.Y) < kReach &&
           std::abs(ray.Position.Z) < kReach && std::isfinite(ray.Direction.LengthSquared());
  }

  /// Begins in the cell that holds the start of the ray.
  void Start(const Ray& ray) {
    x.Index = FloorToInt(ray.Position.X);
    y.Index = FloorToInt(ray.Position.Y);
    z.Index = FloorToInt(ray.Position.Z);
    Aim(ray);
  }

  /// Follows another ray from the current cell, even if rounding put its start just outside.
  void Aim(const Ray& ray) {
    x.Aim(ray.Position.X, ray.Direction.X);
    y.Aim(ray.Position.Y, ray.Direction.Y);
    z.Aim(ray.Position.Z, ray.Direction.Z);
  }

  /// Moves into the next cell; on a tie the later axis goes first. Returns false when that cell is
  /// beyond `maxT`, which must be finite, or past the far side of `box`.
  bool Advance(const CellBounds& box, float maxT) {
    if (x.TMax < y.TMax && x.TMax < z.TMax) {
      face = 0;
      return x.Advance(box.Min.X, box.Max.X, maxT);
    }
    if (y.TMax < z.TMax) {
      face = 1;
      return y.Advance(box.Min.Y, box.Max.Y, maxT);
    }
    face = 2;
    return z.Advance(box.Min.Z, box.Max.Z, maxT);
  }

  Cell GetCell() const { return {x.Index, y.Index, z.Index}; }

  /// The axis crossed last: 0 for X, 1 for Y, 2 for Z.
  int GetFace() const { return face; }

  /// The outward normal of the face through which the current cell was entered.
  Cell GetNormal() const {
    return {face == 0 ? -x.Step : 0, face == 1 ? -y.Step : 0, face == 2 ? -z.Step : 0};
  }

  /// The ray parameter at which the current cell was entered.
  float GetT() const {
    if (face == 0) return x.TMax - x.TDelta;
    return face == 1 ? y.TMax - y.TDelta : z.TMax - z.TDelta;
  }

 private:
  struct Axis {
    void Aim(float position, float direction) {
      Step = (direction > 0) - (direction < 0);
      if (Step == 0) {
        TMax = TDelta = std::numeric_limits<float>::infinity();
      } else {
        TMax = (static_cast<float>(Step > 0 ? Index + 1 : Index) - position) / direction;
        TDelta = 1 / std::abs(direction);
      }
    }

    bool Advance(int min, int max, float maxT) {
      Index += Step;
      if (TMax > maxT || (Step > 0 ? Index > max : Index < min)) return false;
      TMax += TDelta;
      return true;
    }

    int Index = 0;
    int Step = 0;
    /// The ray parameter of the next crossing, and that between two crossings.
    float TMax = 0;
    float TDelta = 0;
  };

  Axis x;
  Axis y;
  Axis z;
  int face = 0;
};

}  // namespace Quendra
