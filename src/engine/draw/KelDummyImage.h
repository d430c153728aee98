#pragma once

#include <memory>
#include <span>

#include "engine/draw/KelImage.h"

namespace Kelvane {

/// An image with no texture. It answers pixel and mask queries, but cannot be drawn or uploaded.
class KelDummyImage : public KelImage {
 public:
  KelDummyImage() = default;

  /// `cacheData` gives it transparent pixels.
  KelDummyImage(int width, int height, bool cacheData = true);

  static std::shared_ptr<KelDummyImage> FromColorDataNoTexture(std::span<const KelColor> data,
                                                               int width, int height);

  int GetActualWidth() const override { return Width; }
  int GetActualHeight() const override { return Height; }
};

}  // namespace Kelvane
