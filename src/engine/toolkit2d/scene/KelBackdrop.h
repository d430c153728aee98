#pragma once

#include <memory>

#include "engine/core/scene/KelDrawable.h"

namespace Kelvane {

/// A background that covers the screen, or a part of it, with its image repeated. In a pixel scene
/// the image scrolls with the camera, scaled by `Parallax`, while the backdrop stays in place.
class KelBackdrop : public KelDrawable {
 public:
  explicit KelBackdrop(std::shared_ptr<KelImage> backdropImage);

  /// Shows a screen-sized part of the new image.
  void SetImage(std::shared_ptr<KelImage> newImage) override;
  /// Covers that part of the screen.
  void SetScreenRectangle(const Rectangle& rectangle);

  void Update(float secondsElapsed) override;
  /// Needs a 2D scene.
  void Draw() override;

  /// Does not follow the camera.
  bool IsAbsolute = false;
  /// Pixels of image per pixel of camera movement.
  float Parallax = 1;
  /// Added to the camera's y before the parallax.
  float YOffset = 0;
};

}  // namespace Kelvane
