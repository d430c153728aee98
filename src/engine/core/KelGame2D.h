#pragma once

#include "engine/core/KelGame.h"

namespace Kelvane {

/// A game whose world is a 2D scene of whole pixels.
class KelGame2D : public KelGame {
 public:
  /// The game, when it is a 2D one.
  static inline KelGame2D* Instance = nullptr;

  KelGame2D(int screenWidth, int screenHeight);
  ~KelGame2D() override;

  /// The current scene when it is a 2D one, else null.
  std::shared_ptr<KelScene2D> GetScene() const;

  // The scene's camera. These throw `std::logic_error` without a 2D scene.
  float GetCameraX() const;
  void SetCameraX(float value);
  float GetCameraY() const;
  void SetCameraY(float value);
  float GetCameraDX() const;
  void SetCameraDX(float value);
  float GetCameraDY() const;
  void SetCameraDY(float value);

  /// Jolts the view within a box of dx × dy pixels that shrinks to nothing. The camera's own
  /// position is left alone.
  void ShakeCamera(float dx, float dy, float shakeSeconds);

  void Initialize() override;
  void Update(float secondsElapsed) override;

  void Draw() override;
  /// The state's sorted images together with the scene.
  virtual void DrawImages();
  virtual void DrawImagesImmediate();

 private:
  KelScene2D& RequireScene2D() const;
  void ApplyShake(KelScene2D& shaken) const;
  void DrawFrame();

  Vector2 shakeExtent;
  float cameraShakeSeconds = 0;
  float cameraShakeSecondsLeft = 0;
};

}  // namespace Kelvane
