#pragma once

#include <memory>
#include <string_view>

#include "engine/util/KelColor.h"
#include "math/Vector2.h"

namespace Kelvane {

class KelDrawable;

/// A sprite in front of the game's UI scene that is kept centred on the mouse.
class MouseCursor {
 public:
  /// The game and its UI scene must exist.
  MouseCursor(std::string_view textureName, KelColor color, float scale);

  void Update(float x, float y);
  void Draw();

  Vector2 GetScreenPosition() const { return screenPosition; }

  /// Kept for the cursor's user; the sprite itself is drawn white and unscaled.
  KelColor Color;
  float Scale;

 private:
  Vector2 screenPosition;
  std::shared_ptr<KelDrawable> crosshairTexture;
};

}  // namespace Kelvane
