/*
 * Draws one image stretched over a rectangle whose size is fixed at construction, so layout takes
 * its extent from the constructor's width and height and not from the image.
 */
#include "engine/ui/pickers/ColorRamp.h"

#include <stdexcept>
#include <utility>

#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"
#include "math/Convert.h"

namespace Kelvane {

ColorRamp::ColorRamp(std::shared_ptr<KelImage> image, int width, int height)
    : image(std::move(image)), width(width), height(height) {
  // Tests the member, since the parameter of the same name has been moved from and is null by now.
  if (!this->image) throw std::invalid_argument("A colour ramp needs an image");
}

Vector2 ColorRamp::GetContentSize() {
  return {static_cast<float>(width), static_cast<float>(height)};
}

void ColorRamp::DrawContents() {
  const Rectangle destination(TruncateToInt(ContentLayout.Offset.X),
                              TruncateToInt(ContentLayout.Offset.Y), width, height);
  KelUI::GetGraphicsContext().DrawImage(image, static_cast<float>(ID), image->GetBounds(),
                                        destination, Color);
}

}  // namespace Kelvane
