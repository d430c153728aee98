#pragma once

#include <map>

#include "content/common/Source.h"
#include "content/images/Picture.h"

namespace Content {

/// White ink on transparent, without margins.
using Glyphs = std::map<char, Picture>;

Glyphs ReadGlyphs(Source source);

/// Lays out the glyphs from " " to "~" as `KelFont` scans them: in rows of cells framed by magenta.
Picture DrawFontSheet(Source source);

}  // namespace Content
