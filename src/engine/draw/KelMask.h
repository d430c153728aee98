#pragma once

#include <memory>

#include "engine/draw/KelImage.h"
#include "engine/util/KelColor.h"
#include "math/Point.h"
#include "math/Rectangle.h"
#include "math/SpriteEffects.h"

namespace Kelvane {

/// Tells which pixels of a rectangle of an image are solid, from the image's bit mask when it has
/// one and else from its alpha. Whatever lies outside the image's texture is clear.
class KelMask {
 public:
  explicit KelMask(std::shared_ptr<KelImage> image);

  const std::shared_ptr<KelImage>& GetImage() const { return image; }

  /// Moves `MaskRectangle` to the image's corner and empties it; the caller sets its size.
  void SetImage(std::shared_ptr<KelImage> newImage);

  /// Whether the pixel at (x, y) of the mirrored rectangle is fully opaque.
  bool GetMask(int x, int y) const { return GetPixel(x, y).A == 255; }

  /// The colour there; a bit mask gives white or transparent.
  KelColor GetPixel(int x, int y) const;

  /// In the coordinates of the whole texture.
  Rectangle MaskRectangle{};
  Kelvane::SpriteEffects SpriteEffects = Kelvane::SpriteEffects::None;

 private:
  Point ToTexture(int x, int y) const;

  std::shared_ptr<KelImage> image;
  Rectangle textureBounds{};
};

}  // namespace Kelvane
