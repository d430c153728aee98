#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/edit/Shapes.h"

// Edits of many cells. Each is one step of the history, even when it changes nothing.

namespace Carvex {

class Workspace;

/// A `value` of 0 empties the cells. Gives the refusal of a fill that would pass the budget of
/// faces, which changes nothing; see `Workspace::WriteCells`.
std::optional<std::string> FillShape(Workspace& workspace, EShape shape, const CellBounds& box,
                                     std::uint8_t value);

// These two only recolour blocks, which adds no face: with a `value` other than 0 they are never
// refused.

/// Recolours the blocks in `box` and leaves its empty cells alone.
void PaintBox(Workspace& workspace, const CellBounds& box, std::uint8_t value);

/// Recolours the block at `start` and every block of its colour that is joined to it face to face.
void FloodFill(Workspace& workspace, Cell start, std::uint8_t value);

}  // namespace Carvex
