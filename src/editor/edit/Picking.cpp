/*
 * Turns a ray, or a screen point first made into one, into a cell of the model. Both kinds of pick
 * share one cast, which yields a cell and a face normal: one returns the cell, the other adds the
 * normal to it.
 */
#include "editor/edit/Picking.h"

#include <limits>

#include "math/Convert.h"
#include "voxel/BlockModelRayCaster.h"

namespace Carvex {
namespace {

struct Pick {
  Cell Position;
  /// Of the face that was hit; zero for the floor.
  Cell Normal;
};

std::optional<Pick> Cast(const BlockModel& model, const Ray& ray) {
  const CellBounds wholeModel{{}, model.GetSize() - Cell{1, 1, 1}};
  BlockModelRayCaster caster(nullptr, 0, 0, model, wholeModel, /*useMaterials=*/false);
  if (caster.CastRayWithBoundIntersection(ray, std::numeric_limits<float>::max())) {
    const Vector3 normal = caster.GetNormal();
    return Pick{caster.GetPosition(),
                {TruncateToInt(normal.X), TruncateToInt(normal.Y), TruncateToInt(normal.Z)}};
  }

  // Without a hit, the caster stands where the ray went out, so a ray leaving downwards at (3, -1,
  // 5) picks (3, 0, 5). Leaving by a side or the top gives a Y above 0 here.
  const Cell floor = caster.GetPosition() + Cell{0, 1, 0};
  if (floor.Y == 0 && model.IsInBounds(floor)) return Pick{floor, {}};
  return std::nullopt;
}

Ray ScreenRay(const BlockModel& model, Vector2 screenPosition) {
  return BlockModelRayCaster(model, /*useMaterials=*/false).GetScreenRay(screenPosition);
}

}  // namespace

std::optional<Cell> PickCell(const BlockModel& model, const Ray& ray) {
  const auto pick = Cast(model, ray);
  return pick ? std::optional(pick->Position) : std::nullopt;
}

std::optional<Cell> PickAdjoiningCell(const BlockModel& model, const Ray& ray) {
  const auto pick = Cast(model, ray);
  // The top face of (3, 0, 5) gives (3, 1, 5); a floor pick's zero normal keeps its own cell.
  return pick ? std::optional(pick->Position + pick->Normal) : std::nullopt;
}

std::optional<Cell> GetModelBlockPosition(const BlockModel& model, Vector2 screenPosition) {
  return PickCell(model, ScreenRay(model, screenPosition));
}

std::optional<Cell> GetAdjoiningModelBlockPosition(const BlockModel& model,
                                                   Vector2 screenPosition) {
  return PickAdjoiningCell(model, ScreenRay(model, screenPosition));
}

}  // namespace Carvex
