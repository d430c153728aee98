#pragma once

#include <memory>

#include "engine/draw/UIElement.h"

namespace Kelvane {

/// An image, tinted and stretched to a fixed size in game pixels.
class ColorRamp : public UIElement {
 public:
  ColorRamp(std::shared_ptr<KelImage> image, int width, int height);

  Vector2 GetContentSize() override;
  void DrawContents() override;

  KelColor Color = KelColor::White;

 private:
  std::shared_ptr<KelImage> image;
  int width;
  int height;
};

}  // namespace Kelvane
