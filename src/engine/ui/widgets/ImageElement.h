#pragma once

#include <memory>
#include <string_view>

#include "engine/draw/UIElement.h"
#include "math/Rectangle.h"
#include "math/SpriteEffects.h"

namespace Kelvane {

/// An image or a part of one, by default at the UI's scale. Without an image it has no size.
class ImageElement : public UIElement {
 public:
  explicit ImageElement(std::shared_ptr<KelImage> image = nullptr,
                        KelColor color = KelColor::White);
  explicit ImageElement(std::string_view imageName, KelColor color = KelColor::White);

  const std::shared_ptr<KelImage>& GetImage() const { return image; }
  /// Shows the whole of the new image.
  void SetImage(std::shared_ptr<KelImage> value);
  void ClearSourceRectangle();

  Vector2 GetContentSize() override;
  void DrawContents() override;

  Rectangle SourceRectangle;
  float Scale;
  Kelvane::SpriteEffects SpriteEffects = Kelvane::SpriteEffects::None;
  KelColor Color;

 private:
  std::shared_ptr<KelImage> image;
};

}  // namespace Kelvane
