#pragma once

#include "engine/core/KelGame.h"
#include "math/Matrix.h"
#include "math/Ray.h"

namespace Kelvane {

class IKelCamera;
class KelScene3D;

/// A game that draws a 3D world beneath its images and its UI, and picks in that world.
class KelGame3D : public KelGame {
 public:
  /// The game, when it is a 3D one.
  static inline KelGame3D* Instance = nullptr;

  // Settings for games that light their world; the engine itself reads none of them.
  static inline Vector3 LightDirection{0.6963106f, -0.6963106f, -0.1740777f};
  static inline float DiffuseLight = 0.9f;
  static inline float AmbientLight = 0.1f;
  static inline KelColor FogColor{0.87f, 0.9f, 0.94f};
  static inline float FogStart = 0;
  static inline float FogDistance = 300;
  static inline bool DarkenFog = true;
  static inline Vector3 WaterColor{111 / 255.0f, 158 / 255.0f, 178 / 255.0f};
  static inline float WaterLevel = 0;
  static inline bool UseDeferredRendering = false;

  /// Whether the two differ by no more than the smallest float.
  static bool WithinEpsilon(float a, float b);

  KelGame3D(int screenWidth, int screenHeight);
  ~KelGame3D() override;

  /// The current scene when it is a 3D one, else null.
  std::shared_ptr<KelScene3D> GetScene() const;

  void Initialize() override;
  void Update(float secondsElapsed) override;
  /// Updates the camera and takes its matrices for picking.
  virtual void UpdateCamera(float secondsElapsed);

  void Draw() override;
  /// The unsorted images, then the UI.
  virtual void Draw2D();
  virtual void DrawImagesImmediate();
  virtual void Draw3D();
  virtual void DrawImages();
  void RenderFullScreenQuad() {}

  // Picking. Screen positions are game pixels, seen through the camera as it was last updated.

  /// `source.Z` is the depth, 0 on the near plane and 1 on the far one.
  Vector3 Unproject(Vector3 source) const;
  /// Starts on the near plane and has unit length. Before the first camera update the ray starts
  /// far outside any world and points away from it.
  Ray GetRay(Vector2 screenPosition) const;
  /// Where the ray meets the plane z = `height`. Throws `std::runtime_error` when it does not.
  Vector3 GetWorldPosition(Vector2 screenPosition, float height) const;
  Vector2 GetWorldPosition2D(Vector2 screenPosition, float height) const;

  std::shared_ptr<IKelCamera> Camera;

 private:
  Matrix invertViewProj{};
};

}  // namespace Kelvane
