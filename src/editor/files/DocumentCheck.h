#pragma once

#include <stdexcept>
#include <string>

#include "editor/edit/Carvex.h"
#include "voxel/grid/Cell.h"

namespace Quendra {
class BlockModel;
class BlockScene;
}  // namespace Quendra

namespace Carvex {

/// Why a model file cannot be opened. `what()` is the text for the user.
class ModelReadError : public std::runtime_error {
 public:
  enum class EReason { Unreadable, BadSize, TooManyFaces };

  ModelReadError(EReason reason, const std::string& message, Cell size = {})
      : std::runtime_error(message), Reason(reason), Size(size) {}

  EReason Reason;
  /// The model's sides, for `BadSize`.
  Cell Size;
};

/// The one check that every model read from a file passes before the editor takes it.
///
/// Throws `ModelReadError` for a document without a model, for a model with a side outside 1 to
/// `maxSide`, and for one whose mesh would have more than `MaxVisibleFaces` quads: those are
/// counted from the cells, before any is built. Otherwise brings the rest into what the editor can
/// show: the palette is cut to `MaxPaletteColors` and completed with the material bytes and
/// parameters, a transparent background becomes opaque, and camera, cursor, sun and render values
/// that are not finite or not usable are brought into range.
void CheckDocument(BlockScene& scene, int maxSide);

/// The model's part of the check, for a model that comes without a document.
void CheckModel(BlockModel& model, int maxSide);

}  // namespace Carvex
