#pragma once

#include <memory>

#include "engine/ui/layout/UIElementWrapper.h"

namespace Kelvane {

/// Draws an unscaled image behind its child, and has that image's size.
class ImageWrapper : public UIElementWrapper {
 public:
  explicit ImageWrapper(std::shared_ptr<KelImage> image) : image(std::move(image)) {}

  Vector2 GetContentSize() override;
  void DrawContents() override;

  KelColor Color = KelColor::White;

 private:
  std::shared_ptr<KelImage> image;
};

}  // namespace Kelvane
