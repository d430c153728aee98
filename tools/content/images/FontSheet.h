#pragma once

#include "content/common/Source.h"
#include "content/images/Picture.h"

namespace Content {

/// Lays out the glyphs from " " to "~" as `KelFont` scans them: in rows of cells framed by magenta.
Picture DrawFontSheet(Source source);

}  // namespace Content
