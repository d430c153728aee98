#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/KelFont.h"

namespace Kelvane {

struct ImageManifestFont;

/// Runs `makeFont`, and adds the font's name to the message of whatever that throws.
std::shared_ptr<KelFont> MakeNamedFont(std::string_view name,
                                       const std::function<std::shared_ptr<KelFont>()>& makeFont);

/// The name of the font, and of its image, that is drawn for one pixel scale.
std::string GetScaledFontName(std::string_view baseName, int scale);

/// The glyphs of a scaled font have a margin of one font pixel, which neighbours share.
void SetScaledSpacing(KelFont& font, int scale);

/// The entry's own list, or for a fixed-width font its grid.
std::vector<KelFontGlyph> GetGlyphs(const ImageManifestFont& font);

}  // namespace Kelvane
