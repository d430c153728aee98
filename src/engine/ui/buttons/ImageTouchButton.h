/*
 * Declares a bordered button that shows one image and forwards its image, colour, scale and
 * padding to the element that draws it. The button keeps no copies of these values, so the element
 * is their single source.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/buttons/BorderedTouchButton.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/ui/widgets/LazyDefault.h"

namespace Kelvane {

/// A framed button with a centred image. An unknown image name gives a button without one.
class ImageTouchButton : public BorderedTouchButton {
 public:
  // Read when a button is constructed; a later change leaves existing buttons as they are.
  static LazyDefault<float> DefaultImageHorizontalPadding;
  static LazyDefault<float> DefaultImageVerticalPadding;

  // For buttons that need no name of their own; the name is left empty.
  explicit ImageTouchButton(std::string_view imageName) : ImageTouchButton("", imageName) {}
  ImageTouchButton(std::string name, std::string_view imageName);
  ImageTouchButton(std::string name, std::shared_ptr<KelImage> image, bool useSimpleImages = false);

  const std::shared_ptr<KelImage>& GetImage() const { return imageElement->GetImage(); }
  void SetImage(std::shared_ptr<KelImage> value) { imageElement->SetImage(std::move(value)); }
  KelColor GetColor() const { return imageElement->Color; }
  void SetColor(KelColor value) { imageElement->Color = value; }
  float GetScale() const { return imageElement->Scale; }
  void SetScale(float value) { imageElement->Scale = value; }
  float GetImageHorizontalPadding() const { return imageElement->HorizontalPadding; }
  void SetImageHorizontalPadding(float value) { imageElement->HorizontalPadding = value; }
  float GetImageVerticalPadding() const { return imageElement->VerticalPadding; }
  void SetImageVerticalPadding(float value) { imageElement->VerticalPadding = value; }

 protected:
  // Set by the constructor and dereferenced unchecked by the accessors above, so a derived class
  // must not reset it to null.
  std::shared_ptr<ImageElement> imageElement;
};

}  // namespace Kelvane
