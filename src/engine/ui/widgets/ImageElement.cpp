#include "engine/ui/widgets/ImageElement.h"

#include <cmath>

#include "engine/core/KelGame.h"
#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"

namespace Kelvane {

ImageElement::ImageElement(std::shared_ptr<KelImage> image, KelColor color)
    : Scale(KelUI::DefaultScale), Color(color) {
  SetImage(std::move(image));
}

ImageElement::ImageElement(std::string_view imageName, KelColor color)
    : ImageElement(KelGame::Instance->GetImage(imageName), color) {}

void ImageElement::SetImage(std::shared_ptr<KelImage> value) {
  image = std::move(value);
  ClearSourceRectangle();
}

void ImageElement::ClearSourceRectangle() {
  SourceRectangle = image ? image->GetBounds() : Rectangle::Empty;
}

Vector2 ImageElement::GetContentSize() {
  if (!image) return {};
  return {Scale * SourceRectangle.Width, Scale * SourceRectangle.Height};
}

void ImageElement::DrawContents() {
  if (!image) return;
  KelUI::GetGraphicsContext().DrawImage(image, std::trunc(ContentLayout.Offset.X),
                                        std::trunc(ContentLayout.Offset.Y), static_cast<float>(ID),
                                        SourceRectangle, Color.MultiplyAlpha(GetContentAlpha()),
                                        Scale, SpriteEffects);
}

}  // namespace Kelvane
