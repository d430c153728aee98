#pragma once

#include <memory>
#include <vector>

#include "engine/util/KelColor.h"

namespace Kelvane {
class KelFont;
class KelImage;
}  // namespace Kelvane

namespace Testing {

/// Pictures and the small font that the tile tests draw with, made here.
namespace TileArt {

/// Where the small font lies inside its sheet.
inline constexpr int FontSheetX = 5;
inline constexpr int FontSheetY = 3;

/// Solid colours of a width × height image, kept with their pixels.
std::shared_ptr<Kelvane::KelImage> MakeImage(int width, int height,
                                             const std::vector<Kelvane::KelColor>& pixels);
/// A set of columns × rows tiles of `size` pixels, each of its own colour, opaque, kept with its
/// pixels. Tile n has the colour `TileColor(n)`.
std::shared_ptr<Kelvane::KelImage> MakeTileSetImage(int columns, int rows, int size);
Kelvane::KelColor TileColor(int n);
/// A frame of width 2 round a clear centre, for outlines.
std::shared_ptr<Kelvane::KelImage> MakeOutlineImage(Kelvane::KelColor color);
/// Upper-case letters and digits of 3 × 5 pixels, cut from a sheet that holds more, at
/// (`FontSheetX`, `FontSheetY`). The sheet keeps its pixels.
std::shared_ptr<Kelvane::KelFont> MakeSmallFont();

}  // namespace TileArt

}  // namespace Testing
