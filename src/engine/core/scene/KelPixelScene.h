#pragma once

#include "engine/core/scene/KelScene2D.h"

namespace Kelvane {

/// A 2D scene that scrolls and draws by whole pixels, truncating positions toward zero.
class KelPixelScene : public KelScene2D {
 public:
  /// The same value as `CameraX` and `CameraY`.
  Vector2 GetCameraPosition() const override { return {CameraX, CameraY}; }
  void SetCameraPosition(Vector2 value) override;

  Matrix GetCameraTransform() const override;

  /// Moves the camera by its velocity, then updates the objects.
  void Update(float secondsElapsed) override;

  void DrawRectangle(const Rectangle& destRect, float depth, KelColor color) override;
  void DrawText(std::string_view text, const KelFont& font, float x, float y, float depth,
                KelColor color, float scale) override;

 protected:
  void DrawPlaced(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                  const Rectangle& srcRect, KelColor color, float scale,
                  SpriteEffects spriteEffects) override;
  void DrawStretched(const std::shared_ptr<KelImage>& image, float depth, const Rectangle& srcRect,
                     const Rectangle& destRect, KelColor color) override;
};

}  // namespace Kelvane
