#pragma once

#include <array>

#include "engine/core/scene/KelDrawable.h"

namespace Kelvane {

struct NinePatchRectangle {
  Rectangle Source{};
  Rectangle Destination{};
};

/// An image stretched to `Width` by `Height` with its corners kept at their size. The scale, the
/// flips and `DrawAbsolute` play no part.
class NinePatchDrawable : public KelDrawable {
 public:
  explicit NinePatchDrawable(std::shared_ptr<KelImage> newImage);

  void SetImage(std::shared_ptr<KelImage> newImage) override;

  /// Cuts the image at its middle, leaving a stretched strip of one texel or none.
  void UpdateImage();

  /// Lays the pieces out; a new position or size shows only after this.
  void Update(float secondsElapsed) override;
  void Draw() override;

  int CornerTexelWidth = 0;
  int CornerTexelHeight = 0;

 private:
  /// Row by row from the top left.
  std::array<NinePatchRectangle, 9> pieces;
  int midTexelWidth = 0;
  int midTexelHeight = 0;
};

}  // namespace Kelvane
