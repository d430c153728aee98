/*
 * Wraps one image in a touch button and shows the button's state by tint alone. Image and scale
 * are passed through to the ImageElement child, while both colours are kept here, and
 * PressedChanged copies the fitting one to the child.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/buttons/TouchButton.h"
#include "engine/ui/widgets/ImageElement.h"

namespace Kelvane {

/// A bare image, tinted while it is pressed.
class SimpleImageTouchButton : public TouchButton {
 public:
  explicit SimpleImageTouchButton(std::string_view imageName)
      : SimpleImageTouchButton("", imageName) {}
  SimpleImageTouchButton(std::string name, std::string_view imageName)
      : TouchButton(std::move(name)), imageElement(MakeChild<ImageElement>(imageName)) {}
  SimpleImageTouchButton(std::string name, std::shared_ptr<KelImage> image)
      : TouchButton(std::move(name)), imageElement(MakeChild<ImageElement>(std::move(image))) {}

  const std::shared_ptr<KelImage>& GetImage() const { return imageElement->GetImage(); }
  void SetImage(std::shared_ptr<KelImage> value) { imageElement->SetImage(std::move(value)); }
  float GetScale() const { return imageElement->Scale; }
  void SetScale(float value) { imageElement->Scale = value; }
  KelColor GetUnpressedColor() const { return unpressedColor; }
  // The child is recoloured at once because PressedChanged runs only when the state changes; the
  // stored copy restores the tint after a press.
  void SetUnpressedColor(KelColor value) { imageElement->Color = unpressedColor = value; }

  void PressedChanged() override { imageElement->Color = Pressed ? PressedColor : unpressedColor; }

  // Read when PressedChanged runs, so a new value does not recolour a button that is already held.
  KelColor PressedColor = KelColor::Yellow;

 private:
  KelColor unpressedColor = KelColor::White;
  std::shared_ptr<ImageElement> imageElement;
};

}  // namespace Kelvane
