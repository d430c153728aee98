#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/edit/Carvex.h"

namespace Carvex {

/// The most visible faces that the editor shows of one model: the document's, or the clipboard's.
/// Each visible face is a quad of the model's mesh, and the mesh is what a crowded model fills the
/// memory with: in the running program a quad costs about 275 bytes (the vertex buffers, the host's
/// copy of them and the graphics driver's). The document and a clipboard copied from all of it may
/// both be at the limit, which then takes about 1.1 GB beside the program's own 115 MB. The limit
/// admits every sample (the largest has 65,152 faces), the sphere shell of 512³ (1,906,584) and
/// large scenes of 256³ cells.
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
