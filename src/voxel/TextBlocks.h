#pragma once

#include <cstdint>
#include <string_view>

#include "voxel/grid/BlockGrid.h"

namespace Kelvane {
class KelFont;
}

namespace Quendra {

/// A line of text as cells of `value`: upright in the x-y plane, reading along +x, with every
/// glyph's bottom row on y = 0. The grid is as wide as the glyphs together, or wider if the font's
/// spacing needs it. The font's image must have a mask or a pixel copy.
BlockGrid TextBlocks(const KelFont& font, std::string_view text, int depth, std::uint8_t value);

}  // namespace Quendra
