/*
 * Answers pixel queries by mapping a point of the mirrored rectangle into the texture, then asking
 * the image's bit mask or kept colours.
 */
#include "engine/draw/KelMask.h"

#include <stdexcept>
#include <utility>

namespace Kelvane {

KelMask::KelMask(std::shared_ptr<KelImage> image) { SetImage(std::move(image)); }

void KelMask::SetImage(std::shared_ptr<KelImage> newImage) {
  if (!newImage) throw std::invalid_argument("A mask needs an image");
  image = std::move(newImage);
  MaskRectangle = {image->XOffset, image->YOffset, 0, 0};
  // A snapshot: if the image gets another texture, `SetImage` must be called again.
  textureBounds = {0, 0, image->GetActualWidth(), image->GetActualHeight()};
  // Without a bit mask, `GetPixel` needs a kept copy, and would throw if there were none.
  if (!image->BitMask) image->CachePlatformColorData();
}

Point KelMask::ToTexture(int x, int y) const {
  // Mirrors within the rectangle: at width 10, x = 0 becomes 9.
  if (HasFlag(SpriteEffects, SpriteEffects::FlipHorizontally)) x = MaskRectangle.Width - 1 - x;
  if (HasFlag(SpriteEffects, SpriteEffects::FlipVertically)) y = MaskRectangle.Height - 1 - y;
  return {MaskRectangle.X + x, MaskRectangle.Y + y};
}

KelColor KelMask::GetPixel(int x, int y) const {
  const Point at = ToTexture(x, y);
  // Must come first, because the image's own lookups throw outside the texture.
  if (!textureBounds.Contains(at.X, at.Y)) return KelColor::Transparent;
  if (!image->BitMask) return image->GetPixelAbsolute(at.X, at.Y);
  return image->GetMaskAbsolute(at.X, at.Y) ? KelColor::White : KelColor::Transparent;
}

}  // namespace Kelvane
