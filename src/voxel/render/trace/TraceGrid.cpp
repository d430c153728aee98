#include "voxel/render/trace/TraceGrid.h"

#include <algorithm>
#include <cmath>

#include "voxel/BlockModel.h"
#include "voxel/render/trace/ParallelFor.h"

namespace Quendra {
namespace {

constexpr int kBrickShift = 2;
constexpr int kBrick = 1 << kBrickShift;

/// A walk begins and ends within this many cells of the filled cells' box.
constexpr int kWalkMargin = 2;

/// By cell value. A value beyond the palette is special too, so that the ray caster reports it.
std::array<CellKind, 256> ClassifyValues(const BlockModel& model) {
  std::array<CellKind, 256> kinds;
  kinds.fill(SpecialCell);
  kinds[0] = EmptyCell;
  const std::size_t colors = std::min(model.Palette.size(), model.PaletteMaterials.size());
  for (std::size_t value = 1; value <= std::min<std::size_t>(colors, 255); ++value) {
    const RenderMaterial* material = model.FindMaterial(static_cast<std::uint8_t>(value));
    if (!material || material->MaterialType == ERenderMaterialType::None) kinds[value] = SolidCell;
  }
  return kinds;
}

/// 1 / d, but finite, so that a ray parallel to an axis never makes a NaN.
float Slowness(float direction) { return 1 / (std::abs(direction) < 1e-20f ? 1e-20f : direction); }

float Smallest(Vector3 v) { return std::min(std::min(v.X, v.Y), v.Z); }
float Largest(Vector3 v) { return std::max(std::max(v.X, v.Y), v.Z); }

/// The slab test: the parameters at which a ray enters and leaves a box.
inline std::pair<float, float> Clip(Vector3 start, Vector3 slowness, Vector3 low, Vector3 high) {
  const Vector3 a = (low - start) * slowness;
  const Vector3 b = (high - start) * slowness;
  return {Largest({std::min(a.X, b.X), std::min(a.Y, b.Y), std::min(a.Z, b.Z)}),
          Smallest({std::max(a.X, b.X), std::max(a.Y, b.Y), std::max(a.Z, b.Z)})};
}

/// One axis of a ray through the grid, mirrored if need be so that the ray runs up it.
struct WalkAxis {
  WalkAxis(float position, float direction, float slowness, int side)
      : IsMirrored(slowness < 0),
        Flip(IsMirrored ? -1 : 0),
        Offset(IsMirrored ? side : 0),
        Start(IsMirrored ? static_cast<float>(side) - position : position),
        Speed(std::abs(direction)),
        TimePerCell(std::abs(slowness)),
        Index(static_cast<int>(Start)) {}

  float TimeAt(int boundary) const { return (static_cast<float>(boundary) - Start) * TimePerCell; }

  /// The boundary at the far side of a cube of `side` bricks that starts in the current brick.
  int FarSide(int side) const { return ((Index >> kBrickShift) + side) << kBrickShift; }

  /// Moves to where the ray is at `t`, but not across `limit`, and never back.
  void MoveTo(float t, int limit) {
    Index = std::min(std::max(static_cast<int>(Start + Speed * t), Index), limit - 1);
  }

  /// `Index` without the mirroring: side - 1 - Index is ~Index + side.
  int GetGridIndex() const { return (Index ^ Flip) + Offset; }
  float GetNormal() const { return IsMirrored ? 1.0f : -1.0f; }

  bool IsMirrored;
  int Flip;
  int Offset;
  float Start;
  float Speed;
  float TimePerCell;
  int Index;
};

}  // namespace

TraceGrid::TraceGrid(const BlockModel& model, CellBounds bounds, int margin, int numThreads) {
  bounds = {Cell::Max(bounds.Min, {}), Cell::Min(bounds.Max, model.GetSize() - Cell{1, 1, 1})};
  if (bounds.IsEmpty()) bounds = {{}, {-1, -1, -1}};
  low = bounds.Min.ToVector3();
  high = bounds.Max.ToVector3() + Vector3::One;

  margin = std::max(margin, kWalkMargin + 1);
  const auto bricksFor = [&](int cells) { return (cells + 2 * margin + kBrick - 1) / kBrick; };
  const Cell used = bounds.GetSize();
  bricks = {bricksFor(used.X), bricksFor(used.Y), bricksFor(used.Z)};
  origin = bounds.Min - Cell{margin, margin, margin};
  size = {bricks.X * kBrick, bricks.Y * kBrick, bricks.Z * kBrick};

  kinds = std::make_unique_for_overwrite<CellKind[]>(std::size_t{1} * size.X * size.Y * size.Z);
  brickIsFilled.resize(BrickIndex(bricks.X, 0, 0));
  ParallelFor(bricks.X, numThreads, [&](int brickX) { FillSlab(model, bounds, brickX); });
  ParallelFor(8, numThreads, [&](int octant) { MeasureClearance(octant); });
}

void TraceGrid::FillSlab(const BlockModel& model, const CellBounds& bounds, int brickX) {
  const std::array<CellKind, 256> kindOf = ClassifyValues(model);
  const Cell strides = GetStrides();
  std::fill_n(&kinds[brickX * kBrick * strides.X], kBrick * strides.X, EmptyCell);

  const Cell first = bounds.Min - origin;
  const Cell last = bounds.Max - origin;
  const int endX = std::min((brickX + 1) * kBrick, last.X + 1);
  for (int x = std::max(brickX * kBrick, first.X); x < endX; ++x) {
    for (int y = first.Y; y <= last.Y; ++y) {
      const auto values = model.Blocks.Row(x + origin.X, y + origin.Y);
      CellKind* row = &kinds[x * strides.X + y * strides.Y];
      std::ranges::transform(values.subspan(bounds.Min.Z, bounds.GetSize().Z), row + first.Z,
                             [&](std::uint8_t value) { return kindOf[value]; });

      std::uint8_t* filled = &brickIsFilled[BrickIndex(brickX, y / kBrick, 0)];
      for (int z = 0, end = bricks.Z; z < end; ++z, row += kBrick) {
        filled[z] |= row[0] | row[1] | row[2] | row[3];
      }
    }
  }
}

void TraceGrid::MeasureClearance(int octant) {
  const auto unmirror = [&](int bit, int i, int side) { return octant & bit ? side - 1 - i : i; };
  const int strideX = BrickIndex(1, 0, 0);
  const int strideY = BrickIndex(0, 1, 0);

  // The far faces of the grid stay wide open: no walk goes on that far.
  constexpr std::uint8_t kOpen = 254;
  std::vector<std::uint8_t>& sides = clearance[octant];
  sides.assign(brickIsFilled.size(), kOpen);

  // An empty brick's cube is one larger than the smallest of its seven upper neighbours'.
  for (int x = bricks.X - 2; x >= 0; --x) {
    for (int y = bricks.Y - 2; y >= 0; --y) {
      const int row = BrickIndex(unmirror(1, x, bricks.X), unmirror(2, y, bricks.Y), 0);
      for (int z = bricks.Z - 2; z >= 0; --z) {
        std::uint8_t* side = &sides[BrickIndex(x, y, z)];
        const int smallest =
            std::min({side[1], side[strideY], side[strideY + 1], side[strideX], side[strideX + 1],
                      side[strideX + strideY], side[strideX + strideY + 1], kOpen});
        *side = brickIsFilled[row + unmirror(4, z, bricks.Z)] ? 0 : smallest + 1;
      }
    }
  }
}

bool TraceGrid::MayMeet(const std::array<Ray, 4>& edges) const {
  // Points well along the edges give planes that rounding does not tilt.
  constexpr float kAlong = 1000;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const Ray& edge = edges[i];
    const auto toward = [&](std::size_t other) {
      const Ray& ray = edges[other % edges.size()];
      return ray.Position - edge.Position + ray.Direction * kAlong;
    };
    Vector3 inward = Vector3::Cross(edge.Direction, toward(i + 1));
    if (Vector3::Dot(inward, toward(i + 2)) < 0) inward = -inward;
    if (GetExtentAlong(inward, edge.Position) < 0) return false;
  }
  return true;
}

std::optional<TraceGrid::Hit> TraceGrid::FindFirst(const Ray& ray, float maxT) const {
  // Skip to just short of the box. The tests also turn away rays that are not finite.
  const Vector3 slowness(Slowness(ray.Direction.X), Slowness(ray.Direction.Y),
                         Slowness(ray.Direction.Z));
  const auto [entry, exit] = Clip(ray.Position, slowness, low, high);
  const float skipped = std::max(entry - 0.5f, 0.0f);
  if (!(entry <= exit && exit > 0 && skipped <= maxT)) return std::nullopt;
  const Vector3 start = ray.Position + ray.Direction * skipped;
  if (!IsNear(start, kWalkMargin)) return std::nullopt;

  const Vector3 local = start - origin.ToVector3();
  WalkAxis x(local.X, ray.Direction.X, slowness.X, size.X);
  WalkAxis y(local.Y, ray.Direction.Y, slowness.Y, size.Y);
  WalkAxis z(local.Z, ray.Direction.Z, slowness.Z, size.Z);
  const auto& sides = clearance[x.IsMirrored + 2 * y.IsMirrored + 4 * z.IsMirrored];
  const auto currentKind = [&] {
    return kinds[(x.GetGridIndex() * size.Y + y.GetGridIndex()) * size.Z + z.GetGridIndex()];
  };
  const auto currentSide = [&] {
    return sides[BrickIndex(x.Index >> kBrickShift, y.Index >> kBrickShift,
                            z.Index >> kBrickShift)];
  };
  int side = currentSide();
  if (side == 0 && currentKind() == SpecialCell) return Hit{.Kind = SpecialCell};

  const float end = std::min(maxT - skipped, Clip(start, slowness, low, high).second);
  while (true) {
    // Leave the empty cube of bricks that starts here or, if there is none, the cell.
    const Cell far = side == 0 ? Cell{x.Index + 1, y.Index + 1, z.Index + 1}
                               : Cell{x.FarSide(side), y.FarSide(side), z.FarSide(side)};
    const float tX = x.TimeAt(far.X);
    const float tY = y.TimeAt(far.Y);
    const float tZ = z.TimeAt(far.Z);
    const float t = std::min(std::min(tX, tY), tZ);
    if (t > end) return std::nullopt;
    if (side != 0) {
      x.MoveTo(t, far.X);
      y.MoveTo(t, far.Y);
      z.MoveTo(t, far.Z);
    }

    // Cross that one boundary; on a tie the later axis goes first.
    const bool crossesX = tX < std::min(tY, tZ);
    const bool crossesY = !crossesX & (tY < tZ);
    const bool crossesZ = !crossesX & !crossesY;
    x.Index += crossesX;
    y.Index += crossesY;
    z.Index += crossesZ;

    side = currentSide();
    if (const CellKind kind = side == 0 ? currentKind() : EmptyCell) {
      return Hit{origin + Cell{x.GetGridIndex(), y.GetGridIndex(), z.GetGridIndex()},
                 {crossesX ? x.GetNormal() : 0, crossesY ? y.GetNormal() : 0,
                  crossesZ ? z.GetNormal() : 0},
                 start + ray.Direction * t,
                 kind};
    }
  }
}

}  // namespace Quendra
