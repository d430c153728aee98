#pragma once

#include <memory>
#include <span>

#include "engine/draw/KelImage.h"
#include "engine/util/KelColor.h"
#include "host/Color32.h"

/// Images made by code. None keeps a copy of its pixels, and a size of zero throws.
namespace Kelvane::KelImageGen {

std::shared_ptr<KelImage> CreateSinglePixelImage(KelColor color);

std::shared_ptr<KelImage> CreateRectangleImage(int width, int height, KelColor outlineColor,
                                               KelColor fillColor);
std::shared_ptr<KelImage> CreateRectangleImage(int width, int height, KelColor outlineColor,
                                               int outlineWidth, KelColor fillColor);

/// A checkerboard of `gridWidth` × `gridHeight` cells, each `gridSize` pixels a side, with `color1`
/// at the top left.
std::shared_ptr<KelImage> CreateGridImage(int gridSize, int gridWidth, int gridHeight,
                                          KelColor color1, KelColor color2);

/// A smaller copy that keeps the top-left pixel of each block of `decimationFactor` pixels a side.
std::shared_ptr<KelImage> GetPixelatedImage(const KelImage& sourceImage, int decimationFactor);

/// Element x + width × y, in the array's own row order. Throws outside the array.
void SetTexturePixel(std::span<KelColor> data, int width, int x, int y, KelColor color);
void SetTexturePixel(std::span<Host::Color32> data, int width, int x, int y, KelColor color);
KelColor GetTexturePixel(std::span<const KelColor> data, int width, int x, int y);
KelColor GetTexturePixel(std::span<const Host::Color32> data, int width, int x, int y);

}  // namespace Kelvane::KelImageGen
