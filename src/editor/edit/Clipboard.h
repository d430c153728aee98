#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/edit/Workspace.h"

// What fills the workspace's clipboard, and what writes it back into the model. A clipboard made
// here shares the model's palette.

namespace Carvex {

void CopyToClipboard(Workspace& workspace, const CellBounds& box);
/// Gives the refusal of a cut whose hole would pass the budget of faces: it leaves the model and
/// the clipboard as they were.
std::optional<std::string> CutToClipboard(Workspace& workspace, const CellBounds& box);

/// Spells the first 32 characters in blocks of the palette entry `colorIndex`, two cells thick.
/// Returns false, and keeps the old clipboard, when that takes no block at all.
bool TextToClipboard(Workspace& workspace, const KelFont& font, std::string_view text,
                     std::uint8_t colorIndex);

/// The visible faces that the model would have with the clipboard written into it. Costs a copy of
/// the model's cells, and no mesh.
std::int64_t CountFacesAfterPaste(const Workspace& workspace);

/// Writes the clipboard's blocks into the model, at the clipboard's position, as one step of the
/// history. Those outside the model are dropped. The clipboard's palette must already be merged
/// into the model's. Gives the refusal of a paste that would pass the budget of faces, which writes
/// nothing; `CountFacesAfterPaste` tells it beforehand.
std::optional<std::string> WriteClipboard(Workspace& workspace);

}  // namespace Carvex
