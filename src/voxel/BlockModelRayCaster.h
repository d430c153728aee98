#pragma once

#include <cstdint>

#include "engine/util/KelColor.h"
#include "math/Matrix.h"
#include "math/Ray.h"
#include "math/Vector2.h"
#include "voxel/grid/GridWalk.h"

namespace Kelvane {
class IKelCamera;
}

namespace Quendra {

class BlockModel;
struct RenderMaterial;

/// Turns screen points into rays, and walks rays through a box of a model's grid until a filled
/// cell stops them. With materials on, glass may let a ray through, colour it and bend it.
///
/// A caster holds the state of its last cast, so each thread needs its own. The model must outlive
/// it and keep its size. Screen points are pixels from the top left; ray parameters are multiples
/// of the ray's direction.
class BlockModelRayCaster {
 public:
  /// Over the whole model, as the 3D game's camera shows it on the screen.
  BlockModelRayCaster(const BlockModel& model, bool useMaterials);

  /// Over those cells of `bounds` that lie in the grid. Without a camera, only given rays hit.
  BlockModelRayCaster(const IKelCamera* camera, int screenWidth, int screenHeight,
                      const BlockModel& model, const CellBounds& bounds, bool useMaterials);

  /// Takes the camera's view as it is now.
  void SetCamera(const IKelCamera& camera);

  /// The world point at a screen point (X, Y) and a depth Z in 0..1.
  Vector3 Unproject(Vector3 source) const;

  /// The ray from the near plane through a screen point, with a direction of unit length.
  Ray GetRay(Vector2 screenPosition) const;

  /// The same ray blended from those of the screen's corners, which is cheaper.
  Ray GetScreenRay(Vector2 screenPosition) const;

  /// Whether the two differ by no more than the smallest float.
  static bool WithinEpsilon(float a, float b);

  // The casts return whether a cell stopped the ray. A ray that is not finite misses.

  bool CastRay(Vector2 screenPosition);

  /// Only makes the ray that `GetOriginalRay` returns.
  void PreCast(Vector2 screenPosition) { originalRay = GetScreenRay(screenPosition); }

  /// Skips ahead to the box, then walks.
  bool CastRayWithBoundIntersection(const Ray& startRay, float maxT);

  /// Walks from the cell that holds the ray's start, which is not itself tested.
  bool CastRay(const Ray& startRay, float maxT);

  // The results of the last cast.

  /// The cell hit. After a miss, the cell that the walk was about to enter (y is -1 when it left
  /// through the ground), or the result of the cast before when the ray never met the box.
  Cell GetPosition() const { return walk.GetCell(); }

  /// The axis crossed last: 0 for X, 1 for Y, 2 for Z.
  int GetFace() const { return walk.GetFace(); }
  Vector3 GetNormal() const { return walk.GetNormal().ToVector3(); }

  /// Where the current cell was entered: as a parameter of `GetTRay`, and as a point.
  float GetT() const { return walk.GetT(); }
  Vector3 GetExactPosition() const { return ray.Position + ray.Direction * GetT(); }

  /// These three need a hit. The material is null when the cell has none or materials are off.
  KelColor GetBlockColor() const;
  std::uint8_t GetPaletteIndex() const;
  const RenderMaterial* GetMaterial() const;

  /// The colour of the glass passed. Its alpha is the share of the light that stays untinted: 255
  /// when there was no glass.
  KelColor GetMixColor() const { return mixColor; }

  /// The ray as moved up to the box and bent by glass.
  const Ray& GetTRay() const { return ray; }
  const Ray& GetOriginalRay() const { return originalRay; }

  /// The current sample's random direction, toward which glass bends rays.
  Vector3 RandomVector;
  /// The current sample's random number: glass less transparent than its magnitude stops rays.
  float UniformRandom = 0;

 private:
  bool WalkToFilledCell(float maxT, bool& inGlass);
  void MixIn(KelColor glass, float tint);
  bool Bend(float scattering, float& maxT);

  const BlockModel* model;
  CellBounds box;
  bool useMaterials;

  Vector2 screenSize;
  Matrix invertViewProj{};
  Ray screenUpperLeft;
  Ray screenUpperRight;
  Ray screenLowerLeft;
  Ray screenLowerRight;

  Ray originalRay;
  Ray ray;
  GridWalk walk;
  KelColor mixColor{};
};

}  // namespace Quendra
