#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/edit/Carvex.h"

namespace Carvex {

/// The most visible faces that the editor shows of one model: the document's, or the clipboard's.
/// Each is a quad of the model's mesh, and the meshes are what a crowded model fills the memory
/// with: in the running program a quad costs about 275 bytes (its vertex buffer, the host's copy
/// and the graphics driver's), so a model at the limit takes about 550 MB beside the program's own
/// 115 MB. A clipboard copied from all of it has no more faces, and both together stay near 1.2 GB.
/// The limit admits every sample (the largest has 65,152 faces, a thirtieth of it) and the sphere
/// shell of 512³ cells (1,900,968).
inline constexpr std::int64_t MaxVisibleFaces = 2'000'000;

/// Which sentence a refusal begins with.
enum class EFacesOf {
  /// A model that is read, or handed to the clipboard.
  Model,
  /// What an edit would make of the model.
  Result,
};

/// Nothing when a model of `faces` visible faces can be shown. Otherwise the text that refuses it,
/// with both numbers.
std::optional<std::string> RefuseFaces(std::int64_t faces, EFacesOf of);

}  // namespace Carvex
