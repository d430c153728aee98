#include "engine/ui/widgets/ImageWrapper.h"

#include <cmath>

#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"

namespace Kelvane {

Vector2 ImageWrapper::GetContentSize() {
  if (!image) return {};
  return {static_cast<float>(image->Width), static_cast<float>(image->Height)};
}

void ImageWrapper::DrawContents() {
  if (image) {
    KelUI::GetGraphicsContext().DrawImage(image, std::trunc(ContentLayout.Offset.X),
                                          std::trunc(ContentLayout.Offset.Y),
                                          static_cast<float>(ID), Color);
  }
  UIElementWrapper::DrawContents();
}

}  // namespace Kelvane
