#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "math/Ray.h"
#include "voxel/grid/Cell.h"

namespace Quendra {

class BlockModel;

/// What a cell does to a ray, as bits, so that those of several cells can be joined.
enum CellKind : std::uint8_t {
  EmptyCell = 0,
  /// It stops the ray, and that is all.
  SolidCell = 1,
  /// Glass or a glow: the ray needs the full rules of `BlockModelRayCaster`.
  SpecialCell = 2,
};

/// A model's cells laid out for fast rays: the kind of each, within a margin of empty cells that
/// spares short rays every bounds check, and a coarse map of empty space for long rays to leap
/// over. It does not change once built, so any number of threads may read it.
class TraceGrid {
 public:
  struct Hit {
    Cell Block;
    Vector3 Normal;
    Vector3 Position;
    CellKind Kind;
  };

  /// Takes the cells within `bounds`, and surrounds them with at least `margin` empty ones.
  TraceGrid(const BlockModel& model, CellBounds bounds, int margin, int numThreads);

  /// The first filled cell that a ray of unit direction enters within `maxT`. The cell that it
  /// starts in counts only if special, and then only `Kind` is meaningful.
  std::optional<Hit> FindFirst(const Ray& ray, float maxT) const;

  /// False only if no ray in the pyramid between these four, given in order around it, can meet a
  /// filled cell.
  bool MayMeet(const std::array<Ray, 4>& edges) const;

  /// False only if no ray of `length` that leaves a face at `point` can meet a filled cell.
  bool MayReach(Vector3 point, Vector3 normal, float length) const {
    constexpr float kRounding = 0.01f;
    return IsNear(point, length + 1) && GetExtentAlong(normal, point) > kRounding;
  }

  /// Model cell `GetOrigin() + c` is entry c · `GetStrides()` of `GetKinds()`.
  const CellKind* GetKinds() const { return kinds.get(); }
  Cell GetOrigin() const { return origin; }
  Cell GetStrides() const { return {size.Y * size.Z, size.Z, 1}; }

 private:
  /// Whether the point is within `distance` of the filled cells' box on every axis.
  bool IsNear(Vector3 point, float distance) const {
    return point.X >= low.X - distance && point.X <= high.X + distance &&
           point.Y >= low.Y - distance && point.Y <= high.Y + distance &&
           point.Z >= low.Z - distance && point.Z <= high.Z + distance;
  }

  /// How far that box reaches beyond the plane through `point`, in lengths of its normal.
  float GetExtentAlong(Vector3 normal, Vector3 point) const {
    const Vector3 corner(normal.X > 0 ? high.X : low.X, normal.Y > 0 ? high.Y : low.Y,
                         normal.Z > 0 ? high.Z : low.Z);
    return Vector3::Dot(corner - point, normal);
  }

  void FillSlab(const BlockModel& model, const CellBounds& bounds, int brickX);
  void MeasureClearance(int octant);
  int BrickIndex(int x, int y, int z) const { return (x * bricks.Y + y) * bricks.Z + z; }

  /// The corners of the filled cells' box.
  Vector3 low;
  Vector3 high;

  Cell origin;
  Cell size;
  std::unique_ptr<CellKind[]> kinds;

  /// The grid again, in bricks of 4³ cells.
  Cell bricks;
  std::vector<std::uint8_t> brickIsFilled;
  /// Per octant of directions, and mirrored so that those all point up the axes: the side, in
  /// bricks, of the largest empty cube that has this brick as its lowest corner.
  std::array<std::vector<std::uint8_t>, 8> clearance;
};

}  // namespace Quendra
