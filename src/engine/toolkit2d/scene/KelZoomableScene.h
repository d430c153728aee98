#pragma once

#include "engine/core/camera/Camera2D.h"
#include "engine/core/scene/KelScene2D.h"

namespace Kelvane {

/// A 2D scene seen through a `Camera2D`, which moves and zooms the host's main camera. It draws in
/// scene coordinates, as they are, and leaves the viewing to that camera. Filled rectangles and
/// texts given as a string draw nothing here.
class KelZoomableScene : public KelScene2D {
 public:
  KelZoomableScene();

  Vector2 GetCameraPosition() const override { return Camera.Position; }
  void SetCameraPosition(Vector2 value) override { Camera.Position = value; }
  Matrix GetCameraTransform() const override { return Camera.Transform; }

  /// The camera first, then the objects.
  void Update(float secondsElapsed) override;

  void DrawText(std::string_view text, const KelFont& font, float x, float y, float depth,
                KelColor color, float scale) override;

  Camera2D Camera;

 protected:
  void DrawPlaced(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                  const Rectangle& srcRect, KelColor color, float scale,
                  SpriteEffects spriteEffects) override;
  void DrawStretched(const std::shared_ptr<KelImage>& image, float depth, const Rectangle& srcRect,
                     const Rectangle& destRect, KelColor color) override;
};

}  // namespace Kelvane
