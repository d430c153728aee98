#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/common/Source.h"
#include "voxel/grid/Cell.h"

namespace Content {

using Quendra::Cell;
using Quendra::CellBounds;
using CellVisitor = std::function<void(Cell)>;

/// Takes three words, for x, y and z, and gives a box for every combination of their spans. A word
/// lists spans with commas; a span is "4", "4:7", or "4:7*3+10" for three of them, 10 apart.
std::vector<CellBounds> TakeBoxes(Line& line);

void VisitBox(const CellBounds& box, const CellVisitor& visit);

/// Visits the cells of the shape that just fits `box`. False if there is no shape of that name.
bool VisitShape(std::string_view name, const CellBounds& box, const CellVisitor& visit);

void VisitLine(Cell from, Cell to, const CellVisitor& visit);

}  // namespace Content
