/*
 * Finds the filled cell that stops a ray, given as a screen point or directly. `SetCamera`
 * prepares one ray for each corner of the screen, and `PreCast` blends them, so a camera must be
 * set before casting from screen points. The ray is cut against the box, moved up to it and
 * followed cell by cell, while panes of glass add to `mixColor` and may bend it. Casts leave their
 * outcome in `ray`, `walk` and `mixColor`, which the getters read, so results must be fetched
 * before the next cast.
 */
#include "voxel/BlockModelRayCaster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/KelGame3D.h"
#include "engine/core/camera/IKelCamera.h"
#include "engine/util/Frame.h"
#include "math/Convert.h"
#include "voxel/BlockModel.h"

namespace Quendra {
namespace {

using FloatLimits = std::numeric_limits<float>;

// The full alpha means that no light is tinted yet, so the first pane enters the mix with a share
// of 1.
constexpr KelColor kNoGlass(0, 0, 0, 255);

// Bounds include their last cell, hence the subtraction: a side of 4 gives cells 0 to 3.
CellBounds WholeGrid(const BlockModel& model) { return {{}, model.GetSize() - Cell{1, 1, 1}}; }

// Boxes that do not overlap give a minimum above the maximum; callers test `IsEmpty` before using
// the result.
CellBounds Intersect(const CellBounds& a, const CellBounds& b) {
  return {Cell::Max(a.Min, b.Min), Cell::Min(a.Max, b.Max)};
}

bool Contains(const CellBounds& box, Cell cell) {
  return cell.X >= box.Min.X && cell.X <= box.Max.X && cell.Y >= box.Min.Y && cell.Y <= box.Max.Y &&
         cell.Z >= box.Min.Z && cell.Z <= box.Max.Z;
}

/// The slab test: the parameter at which the ray enters the box, negative if it starts inside.
std::optional<float> FindEntry(const Ray& ray, const CellBounds& box) {
  if (box.IsEmpty()) return std::nullopt;
  const Vector3 low = box.Min.ToVector3();
  // `Max` is the last cell, whose far side lies one further: cells 0 to 3 fill the space from 0 to
  // 4.
  const Vector3 high = box.Max.ToVector3() + Vector3::One;
  float entry = -FloatLimits::infinity();
  float exit = FloatLimits::infinity();
  for (const auto axis : {&Vector3::X, &Vector3::Y, &Vector3::Z}) {
    const float start = ray.Position.*axis;
    // A ray parallel to this pair of sides never crosses them, and dividing by its 0 would spoil
    // the comparisons. It either runs between them all the way or misses the box.
    if (ray.Direction.*axis == 0) {
      if (start < low.*axis || start >= high.*axis) return std::nullopt;
      continue;
    }
    const float inverse = 1 / ray.Direction.*axis;
    const float t1 = inverse * (low.*axis - start);
    const float t2 = inverse * (high.*axis - start);
    // Sorting `t1` and `t2` covers rays that run toward lower coordinates. The ray is in the box
    // from the last entry to the first exit: with 2 to 6 on X and 3 to 5 on Y, that is 3 to 5.
    entry = std::max(entry, std::min(t1, t2));
    exit = std::min(exit, std::max(t1, t2));
  }
  // A negative exit puts the whole box behind the start.
  if (exit < 0 || exit < entry) return std::nullopt;
  return entry;
}

Ray Lerp(const Ray& a, const Ray& b, float amount) {
  return {Vector3::Lerp(a.Position, b.Position, amount),
          Vector3::Lerp(a.Direction, b.Direction, amount)};
}

const IKelCamera* GameCamera() {
  return KelGame3D::Instance ? KelGame3D::Instance->Camera.get() : nullptr;
}

}  // namespace

BlockModelRayCaster::BlockModelRayCaster(const BlockModel& model, bool useMaterials)
    : BlockModelRayCaster(GameCamera(), Frame::ScreenWidth, Frame::ScreenHeight, model,
                          WholeGrid(model), useMaterials) {}

// Cutting `bounds` to the grid is what allows the walk to read `Blocks` at any cell inside `box`.
BlockModelRayCaster::BlockModelRayCaster(const IKelCamera* camera, int screenWidth,
                                         int screenHeight, const BlockModel& model,
                                         const CellBounds& bounds, bool useMaterials)
    : model(&model),
      box(Intersect(bounds, WholeGrid(model))),
      useMaterials(useMaterials),
      screenSize(static_cast<float>(screenWidth), static_cast<float>(screenHeight)) {
  if (camera) SetCamera(*camera);
}

void BlockModelRayCaster::SetCamera(const IKelCamera& camera) {
  // Must come before the corner rays, which `Unproject` derives from this matrix.
  invertViewProj =
      Matrix::Invert(Matrix::Multiply(camera.GetViewMatrix(), camera.GetProjectionMatrix()));
  screenUpperLeft = GetRay({0, 0});
  screenUpperRight = GetRay({screenSize.X, 0});
  screenLowerLeft = GetRay({0, screenSize.Y});
  screenLowerRight = GetRay(screenSize);
}

// In practice a test for equality: around 1, neighbouring floats already differ by far more than
// this limit.
bool BlockModelRayCaster::WithinEpsilon(float a, float b) {
  return std::abs(a - b) <= FloatLimits::denorm_min();
}

// On a screen of 800 by 600, the point (200, 150) becomes (-0.5, 0.5) in clip space.
Vector3 BlockModelRayCaster::Unproject(Vector3 source) const {
  // To clip space, where y runs up.
  const Vector3 clip(source.X / screenSize.X * 2 - 1, -(source.Y / screenSize.Y * 2 - 1), source.Z);
  const Matrix& m = invertViewProj;
  const Vector3 point = Vector3::Transform(clip, m);
  // The fourth coordinate of the transformed point. Dividing by it undoes the perspective.
  const float w = clip.X * m.M14 + clip.Y * m.M24 + clip.Z * m.M34 + m.M44;
  return WithinEpsilon(w, 1) ? point : point / w;
}

Ray BlockModelRayCaster::GetRay(Vector2 screenPosition) const {
  const Vector3 start = Unproject({screenPosition, 0});
  return {start, Vector3::Normalize(Unproject({screenPosition, 1}) - start)};
}

// Blends along the top and bottom edges by `u`, then between them by `v`. A blend of unit vectors
// is shorter than 1, so the direction is normalized again.
Ray BlockModelRayCaster::GetScreenRay(Vector2 screenPosition) const {
  const auto [u, v] = screenPosition / screenSize;
  const Ray blend = Lerp(Lerp(screenUpperLeft, screenUpperRight, u),
                         Lerp(screenLowerLeft, screenLowerRight, u), v);
  return {blend.Position, Vector3::Normalize(blend.Direction)};
}

bool BlockModelRayCaster::CastRay(Vector2 screenPosition) {
  PreCast(screenPosition);
  return CastRayWithBoundIntersection(originalRay, FloatLimits::max());
}

bool BlockModelRayCaster::CastRayWithBoundIntersection(const Ray& startRay, float maxT) {
  // Reset here too, since a miss of the box returns before `CastRay` can do it.
  mixColor = kNoGlass;
  const std::optional<float> entry = FindEntry(startRay, box);
  if (!entry) return false;
  // Also covers a start inside the box, where the entry is negative and there is nothing to skip.
  if (*entry < 1) return CastRay(startRay, maxT);
  if (maxT < *entry) return false;

  // The walk never tests the cell it starts in, so stop one unit short of the box.
  const float skipped = *entry - 1;
  // The limit shrinks by the part skipped: an entry at 10 with a limit of 50 leaves a start at 9
  // and 41 to go. `GetT` then counts from the new start.
  return CastRay({startRay.Position + startRay.Direction * skipped, startRay.Direction},
                 maxT - skipped);
}

bool BlockModelRayCaster::CastRay(const Ray& startRay, float maxT) {
  ray = startRay;
  mixColor = kNoGlass;
  if (box.IsEmpty() || !GridWalk::CanFollow(ray)) return false;
  walk.Start(ray);
  // `fmin` ignores a NaN operand, so a NaN or infinite limit becomes the largest finite float.
  maxT = std::fmin(maxT, FloatLimits::max());

  bool inGlass = false;
  while (WalkToFilledCell(maxT, inGlass)) {
    const RenderMaterial* material = GetMaterial();
    if (!material || material->MaterialType != ERenderMaterialType::Transparent) return true;

    // A run of glass cells is one pane: only its first cell acts on the ray.
    if (inGlass) continue;
    inGlass = true;
    // Over many samples the transparency acts as a chance: at 0.7, a random number of 0.5 lets the
    // ray through and 0.8 stops it.
    if (material->GetValue(RenderMaterial::Transparency) < std::abs(UniformRandom)) return true;
    MixIn(GetBlockColor(), material->GetValue(RenderMaterial::Tint));
    const float scattering = material->GetValue(RenderMaterial::Scattering);
    if (scattering > 0 && !Bend(scattering, maxT)) return false;
  }
  return false;
}

/// Clears `inGlass` on passing an empty cell.
bool BlockModelRayCaster::WalkToFilledCell(float maxT, bool& inGlass) {
  // The renderer's innermost loop: a local copy of the walk can stay in registers.
  GridWalk local = walk;
  const BlockGrid& blocks = model->Blocks;
  bool found = false;
  bool passedEmpty = false;
  while (!found && local.Advance(box, maxT)) {
    // Cells outside the box are not looked up, nor do they count as empty.
    if (!Contains(box, local.GetCell())) continue;
    found = blocks[local.GetCell()] != 0;
    passedEmpty |= !found;
  }
  // Stored after a miss as well, because the getters report where the walk ended.
  walk = local;
  // An empty cell ends a pane, so glass, glass, empty, glass makes two panes.
  if (passedEmpty) inGlass = false;
  return found;
}

/// Each pane counts in proportion to the light that the panes before it left untinted.
void BlockModelRayCaster::MixIn(KelColor glass, float tint) {
  // A first pane with a tint of 0.5 leaves an alpha near 127, so a second pane counts for about
  // half.
  const float share = mixColor.A / 255.0f;
  for (const auto channel : {&KelColor::R, &KelColor::G, &KelColor::B}) {
    mixColor.*channel = ClampToByte(share * glass.*channel + (1 - share) * mixColor.*channel);
  }
  mixColor.A = WrapToByte((1 - tint) * mixColor.A);
}

/// Restarts the ray where it entered the glass. Returns false when that leaves it no direction.
bool BlockModelRayCaster::Bend(float scattering, float& maxT) {
  // The new ray counts from the point where it entered the glass: a limit of 50 with entry at 12
  // leaves 38. This and the next line need the old ray's parameter, so `Aim` comes after them.
  maxT -= GetT();
  ray = {GetExactPosition(), Vector3::Normalize(ray.Direction + RandomVector * scattering * 0.1f)};
  walk.Aim(ray);
  return GridWalk::CanFollow(ray);
}

KelColor BlockModelRayCaster::GetBlockColor() const { return model->GetBlockColor(GetPosition()); }

// Value 0 means an empty cell, so value 1 is palette entry 0. On an empty cell the result would
// wrap to 255.
std::uint8_t BlockModelRayCaster::GetPaletteIndex() const {
  return static_cast<std::uint8_t>(model->GetBlock(GetPosition()) - 1);
}

const RenderMaterial* BlockModelRayCaster::GetMaterial() const {
  return useMaterials ? model->FindMaterial(model->GetBlock(GetPosition())) : nullptr;
}

}  // namespace Quendra
