#pragma once

#include <cstddef>

#include "editor/edit/Carvex.h"
#include "voxel/BlockModel.h"

namespace Carvex {

/// A cell holds a byte, and 0 is empty: no cell can name a colour past this many.
inline constexpr std::size_t MaxPaletteColors = 255;

/// Gives `target` the very arrays of colours and materials that `source` has.
void SharePalette(const BlockModel& source, BlockModel& target);

/// Adds to the model's palette the colours that the clipboard's blocks use and the model lacks, and
/// takes over the clipboard's materials where the model does not use their numbers. The clipboard
/// is renumbered, and shares the model's palette from then on.
///
/// Returns false, and changes neither of them, when the palette has no room.
[[nodiscard]] bool MergePalette(BlockModel& model, BlockModel& clipboard);

}  // namespace Carvex
