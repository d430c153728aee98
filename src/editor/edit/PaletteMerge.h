#pragma once

#include "editor/edit/Carvex.h"
#include "voxel/BlockModel.h"

namespace Carvex {

/// Gives `target` the very arrays of colours and materials that `source` has.
void SharePalette(const BlockModel& source, BlockModel& target);

/// Adds to the model's palette the colours that the clipboard's blocks use and the model lacks, and
/// takes over the clipboard's materials where the model does not use their numbers. The clipboard
/// is renumbered, and shares the model's palette from then on.
///
/// Returns false, and changes neither of them, when the palette has no room.
[[nodiscard]] bool MergePalette(BlockModel& model, BlockModel& clipboard);

}  // namespace Carvex
