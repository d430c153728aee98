#pragma once

#include <cstddef>

#include "editor/edit/Carvex.h"

namespace Quendra {
class BlockScene;
}

namespace Carvex {

/// Tells two states of a document apart by what its model file would hold, less the view: the
/// camera and the cursor show where the user looks, not what they made. Documents with the same
/// fingerprint save to the same file but for the view, except by a chance of about one in 2^64.
///
/// It sees every change wherever it was made (cells, palette, materials, sun, colours, render
/// settings), so no editing command has to report one; undoing back to a state gives its
/// fingerprint again.
struct WorkFingerprint {
  /// Writes the model's pending cells into its grid first. Takes a pass over the cells and the
  /// text of everything else, far less than encoding the cells as a save does.
  static WorkFingerprint Of(const BlockScene& scene);

  bool operator==(const WorkFingerprint&) const = default;

  std::size_t Cells = 0;
  std::size_t Rest = 0;
};

}  // namespace Carvex
