/*
 * Brings a scene that was just read within the editor's limits, or refuses it by throwing
 * ModelReadError. CheckDocument insists on a model, then CheckModel tests the sides and the face
 * count before it alters anything, and only afterwards repairs palette and materials. The camera,
 * sun and render passes come last, since the first two take ranges or fallbacks from a model whose
 * sides must already be at least 1. Repairs are made in place and without telling the user.
 */
#include "editor/files/DocumentCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/edit/CameraLimits.h"
#include "editor/edit/FaceBudget.h"
#include "editor/edit/PaletteMerge.h"
#include "voxel/BlockScene.h"
#include "voxel/ModelChecks.h"
#include "voxel/grid/Surface.h"

namespace Carvex {
namespace {

// The editor's own limits, which a file may not take it past.
constexpr float kMaxPitch = 1.5607964f;
constexpr float kDefaultRotation = 0.5f;
constexpr int kMaxRenderHeight = 16384;
constexpr int kMaxSamplesPerAxis = 64;

float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// A value under the least goes to the fallback and is not raised to the least: a sun size of -3
// becomes the stock size, not 0. The least itself passes.
float FiniteAtLeast(float value, float least, float fallback) {
  return std::isfinite(value) && value >= least ? value : fallback;
}

/// The same direction, without the precision that a huge angle loses.
float WrapAngle(float angle) { return std::remainder(angle, 2 * std::numbers::pi_v<float>); }

// Only a component that is not finite is replaced, and the fallback is clamped like any other
// value. std::clamp needs low to be no greater than high on each axis.
Vector3 FiniteIn(Vector3 value, Vector3 fallback, float low, Vector3 high) {
  const auto one = [&](float v, float f, float h) { return std::clamp(Finite(v, f), low, h); };
  return {one(value.X, fallback.X, high.X), one(value.Y, fallback.Y, high.Y),
          one(value.Z, fallback.Z, high.Z)};
}

void CheckSides(Cell size, int maxSide) {
  if (std::min({size.X, size.Y, size.Z}) >= 1 && std::max({size.X, size.Y, size.Z}) <= maxSide) {
    return;
  }
  // The size travels with the error because InsertModel reads it to choose its own message for
  // models over the limit.
  throw ModelReadError(ModelReadError::EReason::BadSize,
                       fmt::format("Models must be from 1 to {0} blocks on every side.\nThis one "
                                   "is {1}x{2}x{3}.",
                                   maxSide, size.X, size.Y, size.Z),
                       size);
}

void CheckFaces(const BlockModel& model) {
  if (auto refusal = RefuseFaces(CountExposedFaces(model.Blocks), EFacesOf::Model)) {
    throw ModelReadError(ModelReadError::EReason::TooManyFaces, *refusal);
  }
}

void CheckMaterials(BlockModel& model) {
  for (RenderMaterial& material : model.Materials) {
    material.CheckParameters();
    const RenderMaterial stock = RenderMaterial::Create(material.MaterialType, "");
    for (std::size_t slot = 0; slot < material.Parameters.size(); ++slot) {
      float& value = material.Parameters[slot]->Value;
      // Finite values stay, however large. The stock material has the same type, so a replaced
      // parameter gets that type's default for its slot, or 0 where the stock list is shorter.
      if (!std::isfinite(value)) value = slot < stock.Parameters.size() ? stock.GetValue(slot) : 0;
    }
  }
}

// Here side is the model's longest side. For 10x20x30 blocks it is 30, so the target may lie from
// -30 to 40 in X, to 50 in Y and to 60 in Z, and an unusable distance starts at 22.5 before
// ClampCameraDistance.
void CheckCamera(BlockScene& scene, float side) {
  const BlockModel& model = *scene.Model;
  const Vector3 size = model.GetSize().ToVector3();
  scene.CameraTargetPosition = FiniteIn(scene.CameraTargetPosition, model.GetCenter(), -side,
                                        size + Vector3(side, side, side));
  scene.CameraDistance =
      ClampCameraDistance(FiniteAtLeast(scene.CameraDistance, 0, 0.75f * side), side);
  scene.CameraLeftRightRotation =
      WrapAngle(Finite(scene.CameraLeftRightRotation, kDefaultRotation));
  // Clamped where the left-right angle is wrapped: the limit lies just under a quarter turn, and
  // wrapping would not keep the angle inside it.
  scene.CameraUpDownRotation =
      std::clamp(Finite(scene.CameraUpDownRotation, kDefaultRotation), -kMaxPitch, kMaxPitch);

  // The cursor is a cell index, so a side of 10 allows 0 to 9. Without the earlier test for sides
  // under 1, the upper bound could be negative, which std::clamp does not permit.
  const Cell last = model.GetSize() - Cell{1, 1, 1};
  scene.CursorX = std::clamp(scene.CursorX, 0, last.X);
  scene.CursorY = std::clamp(scene.CursorY, 0, last.Y);
  scene.CursorZ = std::clamp(scene.CursorZ, 0, last.Z);
}

void CheckSun(BlockScene& scene) {
  const Sun stock = BlockScene().Sun;
  Sun& sun = scene.Sun;
  // Unlike the camera's, the sun's up-down angle may not go below 0.
  sun.SetRotation(
      WrapAngle(Finite(sun.GetLeftRightAngle(), stock.GetLeftRightAngle())),
      std::clamp(Finite(sun.GetUpDownAngle(), stock.GetUpDownAngle()), 0.0f, kMaxPitch));
  sun.DirectStrength = FiniteAtLeast(sun.DirectStrength, 0, stock.DirectStrength);
  sun.AmbientStrength = FiniteAtLeast(sun.AmbientStrength, 0, stock.AmbientStrength);
  sun.AmbientBase = FiniteAtLeast(sun.AmbientBase, 0, stock.AmbientBase);
  sun.DistanceFromTarget = FiniteAtLeast(sun.DistanceFromTarget, 1, stock.DistanceFromTarget);
  sun.Size = FiniteAtLeast(sun.Size, 0, stock.Size);
  const Vector3 center = scene.Model->GetCenter();
  // Each component falls back by itself, and finite ones are kept without a range.
  sun.TargetPosition = {Finite(sun.TargetPosition.X, center.X),
                        Finite(sun.TargetPosition.Y, center.Y),
                        Finite(sun.TargetPosition.Z, center.Z)};
}

void CheckRender(BlockScene& scene) {
  // A height out of range is dropped, not clamped: 20000 becomes 0, the value that leaves the
  // choice of height to render mode.
  if (scene.RenderHeight < 0 || scene.RenderHeight > kMaxRenderHeight) scene.RenderHeight = 0;
  const RenderSettings stock;
  RenderSettings& settings = scene.RenderSettings;
  const auto samples = [](int value) { return std::clamp(value, 1, kMaxSamplesPerAxis); };
  settings.RenderAA = samples(settings.RenderAA);
  settings.RenderCastAA = samples(settings.RenderCastAA);
  settings.RenderShadowAA = samples(settings.RenderShadowAA);
  settings.RenderMaxAODist = FiniteAtLeast(settings.RenderMaxAODist, 0, stock.RenderMaxAODist);
  settings.RenderApertureSize =
      FiniteAtLeast(settings.RenderApertureSize, 0, stock.RenderApertureSize);
}

}  // namespace

void CheckModel(BlockModel& model, int maxSide) {
  CheckSides(model.GetSize(), maxSide);
  CheckFaces(model);
  if (model.Palette.size() > MaxPaletteColors)
    model.Palette = model.Palette.Resized(MaxPaletteColors);
  CompleteModel(model);
  // Compared only now, because the cut above may have changed the palette's length. The materials
  // run parallel to the colours and need one entry for each.
  if (model.PaletteMaterials.size() != model.Palette.size()) {
    model.PaletteMaterials = model.PaletteMaterials.Resized(model.Palette.size());
  }
  CheckMaterials(model);
}

void CheckDocument(BlockScene& scene, int maxSide) {
  if (!scene.Model) {
    throw ModelReadError(ModelReadError::EReason::Unreadable,
                         "An error occurred while loading the model.");
  }
  CheckModel(*scene.Model, maxSide);
  // Only an alpha of exactly 0 is changed; a background with alpha 128 keeps it.
  if (scene.BackgroundColor.A == 0) scene.BackgroundColor.A = 255;
  const Cell size = scene.Model->GetSize();
  CheckCamera(scene, static_cast<float>(std::max({size.X, size.Y, size.Z})));
  CheckSun(scene);
  CheckRender(scene);
}

}  // namespace Carvex
