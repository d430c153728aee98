/*
 * Turns a pixel rectangle of an image into texture coordinates, moving it by the image's offset on
 * the texture and flipping y.
 */
#include "engine/draw/QuadUVs.h"

#include <stdexcept>

#include "engine/draw/KelImage.h"

namespace Kelvane {

QuadUVs QuadUVs::Of(const KelImage& image, const Rectangle& source) {
  const Host::Texture* texture = image.GetTexture().get();
  if (!texture) throw std::invalid_argument("Cannot draw an image that has no texture");
  const float width = texture->GetWidth();
  const float height = texture->GetHeight();
  const float inset = source.Width == 0 && source.Height == 0 ? 0.5f : 0;
  const float left = image.XOffset + source.X + inset;
  // With height 100, YOffset 20, source Y 5 and Height 10, top is 75, giving Top 0.75 and Bottom
  // 0.65.
  const float top = height - (image.YOffset + source.Y + inset);
  return {.Left = left / width,
          .Right = (left + source.Width) / width,
          .Top = top / height,
          .Bottom = (top - source.Height) / height};
}

}  // namespace Kelvane
