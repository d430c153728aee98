#pragma once

#include <memory>

#include "math/Matrix.h"

namespace Kelvane {

class KelImage;
class SpriteBatch;

/// What the batches need to know of the running game. The game object and the host component set
/// these and offer them under their own names. Main thread only.
struct DrawState {
  /// Filled rectangles are drawn with this image's top-left pixel.
  static inline std::shared_ptr<KelImage> SingleWhitePixelImage;

  /// Given to the meshes that a sprite batch builds at its `End`.
  static inline Matrix CameraTransform{};

  /// The host component's sprite batch, into which templates draw themselves. Not owned.
  static inline SpriteBatch* Batch = nullptr;

  /// Forgets the above and every mesh that the sprite and quad batches keep, at the end of a run.
  static void Release();
};

}  // namespace Kelvane
