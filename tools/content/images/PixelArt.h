#pragma once

#include <map>

#include "content/common/Source.h"
#include "content/images/Picture.h"

namespace Content {

using Palette = std::map<char, Color>;

Palette ReadPalette(Source source);

/// Draws every "image" of the source; assets/README.md describes the notation.
Pictures ReadPixelArt(Source source, const Palette& palette);

}  // namespace Content
